#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Uses a running Tavolin on a real desktop (a window manager under Xvfb) as a person would: the
keyboard and the mouse through xdotool, and nothing else; what the program shows is read back
through AT-SPI. Covers the menu from the keyboard, a child closed through the window system
(Ctrl+W) and as on Windows (Ctrl+F4), a restored child, help's own menu, the frame restored,
minimized and brought back.

Usage, on the session bus and display the program runs on:  desktop_user.py PID
Prints one line per check; exits 0 only when all passed.
"""
import subprocess
import sys
import time

import pyatspi
import Xlib.display
import Xlib.protocol.event
import Xlib.X

from atspi_tools import Failure, Session, application, extents, find, fresh, usage

FRAME = "Binary Numbers"
HELP = "Help 1 -- General Information"
BOARD = "Binary Number System"
# The help window's designed place and size in the frame's client area, in pixels (twips / 15).
HELP_PLACE = (60 // 15, 345 // 15, 4680 // 15, 5370 // 15)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.15)


def frame_window():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{FRAME}"], capture_output=True,
                          text=True, check=False).stdout.split()


def menu(frame):
    bar = find(frame, pyatspi.ROLE_MENU_BAR)
    return [item.name for item in fresh(bar)] if bar is not None else []


def focused(frame):
    for acc in (find(frame, pyatspi.ROLE_PUSH_BUTTON, f"Switch {n}, weight {1 << (n - 1)}, {state}")
                for n in (1,) for state in ("on", "off")):
        if acc is not None and acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc.name
    return None


def set_maximized(window, maximized):
    """Asks the window manager to maximize or restore the window, as its title bar button does."""
    display = Xlib.display.Display()
    atom = display.intern_atom
    event = Xlib.protocol.event.ClientMessage(
        window=display.create_resource_object("window", int(window)), client_type=atom("_NET_WM_STATE"),
        data=(32, [1 if maximized else 0, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                   atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0]))
    display.screen().root.send_event(event, event_mask=Xlib.X.SubstructureRedirectMask | Xlib.X.SubstructureNotifyMask)
    display.flush()
    display.close()
    # The window manager takes its time; a probe that asks again keeps waiting.
    time.sleep(0.3)
    return True


def inside(box, outer):
    x, y, width, height = box
    ox, oy, owidth, oheight = outer
    return ox <= x and oy <= y and x + width <= ox + owidth and y + height <= oy + oheight


def main():
    usage(__doc__, 1)
    pid = int(sys.argv[1])
    run = Session("desktop")
    try:
        app = run.wait_for(f"process {pid} on the accessibility bus", lambda: application(pid))
        frame = run.wait_for(f"the frame {FRAME!r}", lambda: find(app, pyatspi.ROLE_FRAME, FRAME))
        window = run.wait_for("the frame's window on the screen", frame_window)[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
        run.expect("the frame opens maximized", "the frame to fill the screen's width",
                   lambda: extents(frame)[2] >= 1200, lambda: f"it is {extents(frame)}")

        # Alt selects the first menu command; Enter runs it.
        keys("alt", "Return")
        run.expect("Alt, Enter: the board opens with switch 1 focused", "switch 1 to have the focus",
                   lambda: focused(frame) == "Switch 1, weight 1, off")
        keys("space")
        run.expect("Space flips the focused switch", "switch 1 to read on",
                   lambda: focused(frame) == "Switch 1, weight 1, on")

        keys("alt", "Right", "Return")
        run.expect("Alt, Right, Enter: help opens maximized with its own menu", "the menu bar to hold only Exit",
                   lambda: menu(frame) == ["Exit"] and HELP in fresh(frame).name,
                   lambda: f"menu {menu(frame)}, caption {fresh(frame).name!r}")

        keys("ctrl+w")
        run.expect("Ctrl+W closes help and brings the board back with the frame's menu",
                   "help to close and the board to have the focus",
                   lambda: find(frame, pyatspi.ROLE_FRAME, HELP) is None and fresh(frame).name == FRAME
                   and menu(frame) == ["Start", "Help", "About", "Exit"] and focused(frame) is not None,
                   lambda: f"caption {fresh(frame).name!r}, menu {menu(frame)}, focus {focused(frame)}")
        keys("space")
        run.expect("the board is within reach of the keyboard", "switch 1 to read off again",
                   lambda: focused(frame) == "Switch 1, weight 1, off")
        # Ctrl+F4 closes a child as on Windows; the platform's own key here is Ctrl+W.
        keys("alt", "Right", "Return")
        run.wait_for("the help window", lambda: find(frame, pyatspi.ROLE_FRAME, HELP))
        keys("ctrl+F4")
        run.expect("Ctrl+F4 closes help too", "help to close and the board to have the focus",
                   lambda: find(frame, pyatspi.ROLE_FRAME, HELP) is None and focused(frame) is not None)

        # Help again, then its control menu (the icon at the left end of the menu bar): Restore.
        keys("alt", "Right", "Return")
        help_window = run.wait_for("the help window", lambda: find(frame, pyatspi.ROLE_FRAME, HELP))
        bar_x, bar_y, _, bar_height = extents(find(frame, pyatspi.ROLE_MENU_BAR))
        subprocess.run(["xdotool", "mousemove", "--sync", str(bar_x + 8), str(bar_y + bar_height // 2), "click", "1"],
                       check=True)
        time.sleep(0.5)
        keys("r")  # the menu's access key for Restore
        area = find(frame, pyatspi.ROLE_LAYERED_PANE)

        def help_place():
            x, y, width, height = extents(help_window)
            area_x, area_y, _, _ = extents(area)
            return x - area_x, y - area_y, width, height

        run.expect("a restored help window takes its designed place and size", f"help at {HELP_PLACE}",
                   lambda: help_place() == HELP_PLACE, lambda: f"it is at {help_place()}")
        run.check("the restored help window shows its text",
                  find(help_window, pyatspi.ROLE_LABEL, "6. Direct all questions to:") is not None,
                  "its labels are gone")

        # Help's own menu from the keyboard: its one command, Exit, brings the board back.
        keys("alt", "Return")
        run.expect("Alt, Enter in help runs its Exit", "help to close",
                   lambda: find(frame, pyatspi.ROLE_FRAME, HELP) is None and focused(frame) is not None)
        # The frame restored by the window manager: it still shows a whole board.
        run.expect("a restored frame shows the whole board", "switch 32 inside the frame",
                   lambda: set_maximized(window, False) and extents(frame)[2] < 1200 and inside(extents(find(frame, pyatspi.ROLE_PUSH_BUTTON,
                                                                              contains="Switch 32,")),
                                                             extents(frame)),
                   lambda: f"frame {extents(frame)}")
        set_maximized(window, True)

        subprocess.run(["xdotool", "windowminimize", "--sync", window], check=True)
        run.expect("the frame minimizes", "the frame to leave the screen", lambda: window not in frame_window())
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
        run.expect("the frame comes back", "the frame on the screen again", lambda: window in frame_window())
    except (Failure, subprocess.CalledProcessError) as failure:
        return run.finish(failure, summary=False)
    return run.finish(summary=False)


if __name__ == "__main__":
    sys.exit(main())
