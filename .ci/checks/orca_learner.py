#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A blind learner uses the real Tavolin with the keyboard alone and Orca speaking: starts a virtual
display, the accessibility bus, a window manager, speech-dispatcher (whose only voice writes each
spoken line to a file) and Orca, then the program; presses keys with xdotool and, after each key,
waits until Orca has said what the learner must hear.

Usage, inside a fresh session bus:  orca_learner.py WORK PROGRAM
WORK is an empty folder for the configuration, the spoken lines and the logs.
Prints one line per step and `orca: N passed, M failed`; on a failure, every line Orca spoke.
Exits 0 only when every step passed.
"""
import os
import sys

from orca_session import (HELP_LINK_END, Desktop, Failure, Learner, Listener, configure, finish,
                          start_screen_reader)


def run(work, program):
    spoken, speechd, prefs, runtime = configure(work)
    os.environ.update({"XDG_RUNTIME_DIR": runtime, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                       "QT_ACCESSIBILITY": "1", "QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8",
                       "LANGUAGE": "", "LC_ALL": "C.UTF-8"})
    desktop = Desktop(work)
    listener = Listener(spoken)
    learner = Learner(listener)
    failure = None
    try:
        start_screen_reader(work, desktop, listener, speechd, prefs)

        listener.next_key()
        desktop.start("program", [program])
        learner.hears("the program's frame is announced as it opens", "Binary Numbers")
        learner.alt()
        learner.hears("a held Alt opens the menu bar at Start", "Start")
        learner.press("Return")
        learner.hears("Enter on Start opens the board with switch 1 focused", "Switch 1, weight 1, off")
        for n in range(2, 6):
            learner.press("Tab")
            learner.hears(f"Tab moves to switch {n}", f"Switch {n}, weight {1 << (n - 1)}, off")
        learner.press("space")
        learner.hears("Space turns switch 5 on: its state and the number", "Switch 5 on", "16",
                      once="Decimal value 16")
        learner.press("Tab")
        learner.hears("Tab moves to switch 6", "Switch 6, weight 32, off")
        learner.press("space")
        learner.hears("Space turns switch 6 on: 16 + 32", "Switch 6 on", "48", once="Decimal value 48")
        learner.press("space")
        learner.hears("Space again turns it off", "Switch 6 off", "16", once="Decimal value 16")
        learner.press("Return")
        learner.hears("Enter presses a switch too", "Switch 6 on", "48", once="Decimal value 48")
        learner.press(*["Tab"] * 27)
        learner.hears("Tab 27 times: past switches 7 to 32 to Clear", "Clear push button")
        learner.press("space")
        learner.hears("Clear: every switch is off and the number is 0", "All switches off", "0",
                      once="Decimal value 0")
        learner.alt()
        learner.hears("a held Alt opens the menu bar again", "Start")
        learner.press("Right")
        learner.hears("Right moves to Help", "Help")
        learner.press("Return")
        learner.hears("the help window opens on its link: the link and its address", "link", HELP_LINK_END)
        learner.press("Tab")
        learner.hears("Tab in the help window stays on its link: neither the window nor the board behind it",
                      "tab", absent=("frame", "Binary Number System", "Switch"))
        learner.alt()
        learner.hears("the help window's own menu holds its Exit", "Exit")
        learner.press("Return")
        learner.hears("Exit closes the help window: back on the board", "Binary Number System")
        learner.alt()
        learner.hears("a held Alt opens the frame's menu bar", "Start")
        learner.press("Right", "Right")
        learner.hears("Right twice moves to About", "About")
        learner.press("Return")
        learner.hears("the about window opens on OK", "OK")
        learner.press("Tab")
        learner.hears("Tab moves to System Info", "System Info")
        learner.press("Tab")
        learner.hears("Tab onto the about window's link: the link and its address, not the window", "link",
                      "://", absent=("frame",))
    except Failure as failed:
        failure = failed
    finally:
        desktop.stop()
    return finish("orca", learner, listener, failure)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(run(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
