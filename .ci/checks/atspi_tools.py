# SPDX-License-Identifier: MIT
"""What the checks that drive the real program through AT-SPI share: waiting, walking the tree
of a running program, and counting results."""
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0


class Failure(Exception):
    pass


class Session:
    def __init__(self, name, timeout=TIMEOUT):
        self.name = name
        self.timeout = timeout
        self.results = []

    def wait_for(self, what, probe):
        """Returns probe()'s first true result; the program answers on its own time."""
        deadline = time.monotonic() + self.timeout
        while True:
            try:
                found = probe()
            except GLib.Error:
                # An object can go away between listing it and asking it (a window closing).
                found = None
            if found:
                return found
            if time.monotonic() > deadline:
                raise Failure(f"timed out after {self.timeout:.0f} s waiting for {what}")
            time.sleep(0.1)

    def check(self, label, ok, detail=""):
        self.results.append(bool(ok))
        print(f"{'ok  ' if ok else 'FAIL'} {label}" + ("" if ok else f": {detail}"), flush=True)

    def expect(self, label, what, probe, detail=lambda: ""):
        """A check that waits until probe() holds."""
        try:
            self.wait_for(what, probe)
            self.check(label, True)
        except Failure as failure:
            self.check(label, False, f"{failure} {detail()}")

    def finish(self, failure=None, summary=True):
        if failure is not None:
            print(f"FAIL {self.name}: {failure}")
            self.results.append(False)
        failed = self.results.count(False)
        if summary:
            print(f"{self.name}: {len(self.results) - failed} passed, {failed} failed")
        return 0 if failed == 0 and self.results else 1


def fresh(acc):
    # Names change while we watch; read them from the program, not from the local cache.
    acc.clear_cache()
    return acc


def walk(acc):
    yield acc
    for child in acc:
        if child is not None:
            yield from walk(child)


def find(root, role, name=None, contains=None):
    for acc in walk(fresh(root)):
        if acc.getRole() == role and (name is None or acc.name == name) and (
                contains is None or contains in acc.name):
            return acc
    return None


def application(pid):
    for app in fresh(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def act(acc, expected_action):
    """Runs the object's first action, which must carry the expected name."""
    action = acc.queryAction()
    if action.nActions < 1:
        raise Failure(f"{acc.getRoleName()} {acc.name!r} offers no action")
    name = action.getName(0)
    if name.lower() != expected_action:
        raise Failure(f"{acc.getRoleName()} {acc.name!r}: first action is {name!r}, not {expected_action!r}")
    if not action.doAction(0):
        raise Failure(f"{acc.getRoleName()} {acc.name!r}: action {name!r} was refused")


def extents(acc):
    box = fresh(acc).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def usage(doc, count):
    if len(sys.argv) != count + 1:
        sys.exit(doc)
