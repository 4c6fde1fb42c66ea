#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Uses a running Tavolin on a small screen that the system draws larger (QT_SCALE_FACTOR) as a
keyboard user would: the board opened from the menu, every switch reached by Tab seen on the
screen, Ctrl+Minus until the whole board with its four readouts fits, Ctrl+0 back to the first
size, and Ctrl with the mouse wheel. Qt reports places and sizes in its own pixels: times the scale,
they are the screen's.

Usage, on the session bus and display the program runs on:  scaled_user.py PID SCALE WIDTH HEIGHT
Prints one line per check; exits 0 only when all passed.
"""
import math
import subprocess
import sys
import time

import pyatspi

from atspi_tools import Failure, Session, application, extents, find, fresh, usage, walk

FRAME = "Binary Numbers"
READOUTS = ("Binary value", "Decimal value", "Hexadecimal value", "Octal value")


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.2)


def switch_buttons(frame):
    return [acc for acc in walk(fresh(frame))
            if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and acc.name.startswith("Switch ")]


def focused_switch(frame):
    for acc in switch_buttons(frame):
        if acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc
    return None


def readouts(frame):
    """The four readouts, found by what they are (their description), whatever they show."""
    found = {}
    for acc in walk(fresh(frame)):
        if acc.getRole() == pyatspi.ROLE_LABEL:
            for what in READOUTS:
                if acc.description.startswith(what) or acc.name.startswith(what):
                    found.setdefault(what, acc)
    return [found.get(what) for what in READOUTS]


class Screen:
    def __init__(self, scale, width, height):
        self.scale, self.width, self.height = scale, width, height

    def box(self, acc):
        """The object's box in the screen's pixels."""
        x, y, width, height = extents(acc)
        return tuple(round(v * self.scale) for v in (x, y, width, height))

    def shows(self, acc, within):
        """The whole object on the screen and inside the frame's area for children. Qt's pixels are
        whole, the screen's edges need not fall on them: one of Qt's pixels is let pass."""
        slack = math.ceil(self.scale)
        x, y, width, height = self.box(acc)
        ax, ay, awidth, aheight = self.box(within)
        return (-slack <= x and -slack <= y and x + width <= self.width + slack
                and y + height <= self.height + slack and ax <= x and ay <= y and x + width <= ax + awidth
                and y + height <= ay + aheight)


def main():
    usage(__doc__, 4)
    pid = int(sys.argv[1])
    screen = Screen(float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
    run = Session(f"scaled {sys.argv[2]} on {sys.argv[3]}x{sys.argv[4]}")
    try:
        app = run.wait_for(f"process {pid} on the accessibility bus", lambda: application(pid))
        frame = run.wait_for(f"the frame {FRAME!r}", lambda: find(app, pyatspi.ROLE_FRAME, FRAME))
        window = run.wait_for("the frame's window on the screen", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^{FRAME}"], capture_output=True, text=True,
            check=False).stdout.split())[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
        area = run.wait_for("the frame's area for children", lambda: find(frame, pyatspi.ROLE_LAYERED_PANE))
        run.expect("the frame fits on the screen", "the frame's area on the screen",
                   lambda: screen.shows(area, area), lambda: f"area {screen.box(area)}")

        keys("alt", "Return")
        run.wait_for("the board with switch 1 focused",
                     lambda: focused_switch(frame) is not None and focused_switch(frame).name.startswith("Switch 1,"))
        first = {acc.name.split(",")[0]: screen.box(acc)[2:] for acc in switch_buttons(frame)}
        first_readouts = [screen.box(acc)[2:] for acc in readouts(frame) if acc is not None]
        unseen = []
        for n in range(1, 33):
            if n > 1:
                keys("Tab")
            acc = run.wait_for(f"switch {n} focused", lambda: focused_switch(frame) is not None and
                               focused_switch(frame).name.startswith(f"Switch {n},") and focused_switch(frame))
            try:
                run.wait_for(f"switch {n} on the screen", lambda: screen.shows(acc, area))
            except Failure:
                unseen.append(f"{n} at {screen.box(acc)}")
        run.check("every switch reached by Tab is on the screen", not unseen, f"not seen: {unseen}")

        def whole_board():
            return all(acc is not None and screen.shows(acc, area)
                       for acc in switch_buttons(frame) + readouts(frame)) and len(switch_buttons(frame)) == 32

        presses = 0
        while not whole_board() and presses < 6:
            keys("ctrl+minus")
            presses += 1
            time.sleep(0.3)
        run.check(f"Ctrl+Minus ({presses} times) brings the whole board and its readouts onto the screen",
                  whole_board(), f"area {screen.box(area)}")
        if presses > 0:
            run.check("the switches are smaller", all(
                screen.box(acc)[2] < first[acc.name.split(",")[0]][0] for acc in switch_buttons(frame)))

        def first_size():
            sizes = {acc.name.split(",")[0]: screen.box(acc)[2:] for acc in switch_buttons(frame)}
            return sizes == first and [screen.box(acc)[2:] for acc in readouts(frame) if acc is not None] \
                == first_readouts

        keys("ctrl+0")
        run.expect("Ctrl+0 gives back the first size", "the first sizes", first_size)

        # The wheel with Ctrl over a switch: one notch down is one step smaller.
        x, y, width, height = screen.box(focused_switch(frame))
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2)], check=True)
        subprocess.run(["xdotool", "keydown", "ctrl", "click", "5", "keyup", "ctrl"], check=True)
        run.expect("Ctrl and the wheel over a switch zoom out", "smaller switches",
                   lambda: screen.box(switch_buttons(frame)[0])[2] < first[switch_buttons(frame)[0].name.split(",")[0]][0])
        keys("ctrl+0")
        run.expect("and Ctrl+0 gives the first size again", "the first sizes", first_size)
    except (Failure, subprocess.CalledProcessError) as failure:
        return run.finish(failure, summary=False)
    return run.finish(summary=False)


if __name__ == "__main__":
    sys.exit(main())
