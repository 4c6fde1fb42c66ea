#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives a running Tavolin through AT-SPI alone, as a screen reader would: finds its frame
"Binary Numbers", starts the board from the menu, presses switch 5 and reads back what the
board says about it; then opens the help window, finds its web link by its role and activates it.

Usage, on the session bus the program runs on:  screen_reader.py PID OPENED
OPENED is the file where the stand-in for the desktop's address handler writes what it was given.
Prints one line per check and `accessibility: N passed, M failed`; exits 0 only when all passed.
"""
import os
import sys

import pyatspi

from atspi_tools import Failure, Session, act, application, find, fresh, usage

FRAME = "Binary Numbers"
SWITCH_OFF = "Switch 5, weight 16, off"
SWITCH_ON = "Switch 5, weight 16, on"
WEIGHT = "2 to the power 4 is 16"
DECIMAL = "Decimal value 16"
BINARY = "Binary value 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 1, 0 0 0 0"
HELP_LINK_END = "/qev/educat.php"


def main():
    usage(__doc__, 2)
    pid, opened = int(sys.argv[1]), sys.argv[2]
    run = Session("accessibility")
    try:
        app = run.wait_for(f"an application with process {pid} on the accessibility bus", lambda: application(pid))
        frame = run.wait_for(f"the frame {FRAME!r}", lambda: find(app, pyatspi.ROLE_FRAME, FRAME))
        start = run.wait_for("the menu item 'Start'", lambda: find(frame, pyatspi.ROLE_MENU_ITEM, "Start"))
        act(start, "press")
        switch = run.wait_for(f"the button {SWITCH_OFF!r}",
                              lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, SWITCH_OFF))
        act(switch, "press")
        run.expect("the pressed switch reads as on", f"the button to read {SWITCH_ON!r}",
                   lambda: fresh(switch).name == SWITCH_ON, lambda: f"it reads {fresh(switch).name!r}")
        description = fresh(switch).description
        run.check("the switch describes its weight", WEIGHT in description,
                  f"description {description!r} does not mention {WEIGHT!r}")
        for what, text in (("decimal", DECIMAL), ("binary", BINARY)):
            run.expect(f"a label reads the {what} value {text!r}", f"a label {text!r}",
                       lambda text=text: find(frame, pyatspi.ROLE_LABEL, text))

        help_item = run.wait_for("the menu item 'Help'", lambda: find(frame, pyatspi.ROLE_MENU_ITEM, "Help"))
        act(help_item, "press")
        link = run.wait_for("a link in the help window", lambda: find(frame, pyatspi.ROLE_LINK))
        run.check("the help link is named by its address", link.name.endswith(HELP_LINK_END),
                  f"it is named {link.name!r}")
        run.check("the help link takes the keyboard focus", link.getState().contains(pyatspi.STATE_FOCUSABLE),
                  "it is not focusable")
        act(link, "click")
        run.expect("activating the link hands its address to the desktop once", f"{opened} to hold the address",
                   lambda: os.path.exists(opened) and open(opened, encoding="utf-8").read() == link.name + "\n",
                   lambda: f"it holds {open(opened, encoding='utf-8').read()!r}" if os.path.exists(opened) else "")
    except Failure as failure:
        return run.finish(failure)
    return run.finish()


if __name__ == "__main__":
    sys.exit(main())
