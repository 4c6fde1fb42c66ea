#!/usr/bin/python3
"""Drives a running Tavolin through AT-SPI alone, as a screen reader would: finds its frame
"Binary Numbers", starts the board from the menu, presses switch 5 and reads back what the
board says about it.

Usage, on the session bus the program runs on:  screen_reader.py PID
Prints one line per check and `accessibility: N passed, M failed`; exits 0 only when all passed.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0
FRAME = "Binary Numbers"
SWITCH_OFF = "Switch 5, weight 16, off"
SWITCH_ON = "Switch 5, weight 16, on"
WEIGHT = "2^4 = 16"
DECIMAL = " 16"
BINARY = "00000000000000000000000000010000"


class Failure(Exception):
    pass


deadline = time.monotonic() + TIMEOUT


def wait_for(what, probe):
    """Returns probe()'s first true result; the program answers on its own time."""
    while True:
        try:
            found = probe()
        except GLib.Error:
            # An object can go away between listing it and asking it (a window closing).
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {TIMEOUT:.0f} s waiting for {what}")
        time.sleep(0.1)


def fresh(acc):
    # Names change while we watch; read them from the program, not from the local cache.
    acc.clear_cache()
    return acc


def walk(acc):
    yield acc
    for child in acc:
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for acc in walk(fresh(root)):
        if acc.getRole() == role and (name is None or acc.name == name):
            return acc
    return None


def application(pid):
    for app in fresh(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def press(acc, expected_action):
    action = acc.queryAction()
    if action.nActions < 1:
        raise Failure(f"{acc.getRoleName()} {acc.name!r} offers no action")
    name = action.getName(0)
    if name.lower() != expected_action:
        raise Failure(f"{acc.getRoleName()} {acc.name!r}: first action is {name!r}, not {expected_action!r}")
    if not action.doAction(0):
        raise Failure(f"{acc.getRoleName()} {acc.name!r}: action {name!r} was refused")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    pid = int(sys.argv[1])
    results = []

    def check(label, ok, detail):
        results.append(ok)
        print(f"{'ok  ' if ok else 'FAIL'} {label}" + ("" if ok else f": {detail}"))

    try:
        app = wait_for(f"an application with process {pid} on the accessibility bus", lambda: application(pid))
        frame = wait_for(f"the frame {FRAME!r}", lambda: find(app, pyatspi.ROLE_FRAME, FRAME))
        start = wait_for("the menu item 'Start'", lambda: find(frame, pyatspi.ROLE_MENU_ITEM, "Start"))
        press(start, "press")
        switch = wait_for(f"the button {SWITCH_OFF!r}", lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, SWITCH_OFF))
        press(switch, "press")

        try:
            wait_for(f"the button to read {SWITCH_ON!r}", lambda: fresh(switch).name == SWITCH_ON)
            check("the pressed switch reads as on", True, "")
        except Failure as failure:
            check("the pressed switch reads as on", False, f"{failure}; it reads {fresh(switch).name!r}")

        description = fresh(switch).description
        check("the switch describes its weight", WEIGHT in description,
              f"description {description!r} does not mention {WEIGHT!r}")

        for what, text in (("decimal", DECIMAL), ("binary", BINARY)):
            label = f"a label reads the {what} value {text!r}"
            try:
                wait_for(f"a label {text!r}", lambda: find(frame, pyatspi.ROLE_LABEL, text))
                check(label, True, "")
            except Failure as failure:
                check(label, False, failure)
    except Failure as failure:
        print(f"accessibility: {failure}")
        results.append(False)

    failed = results.count(False)
    print(f"accessibility: {len(results) - failed} passed, {failed} failed")
    return 0 if failed == 0 and results else 1


if __name__ == "__main__":
    sys.exit(main())
