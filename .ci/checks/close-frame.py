#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts a program on the X display, in English, waits until it shows a top-level window whose
title begins with TITLE, then asks that window to close as a desktop's close button does
(WM_DELETE_WINDOW).

Usage, inside xvfb-run:  close-frame.py TITLE PROGRAM [ARGUMENT...]
Prints the program file the process runs (from /proc) and exits 0 when the window appeared with
an icon and the program then ended by itself with status 0; the program's own output passes through.
"""
import os
import subprocess
import sys
import time

from Xlib import X, display, protocol

SHOW_TIMEOUT = 20
END_TIMEOUT = 10


def window_title(disp, window):
    title = window.get_full_property(disp.intern_atom("_NET_WM_NAME"), disp.intern_atom("UTF8_STRING"))
    if title is not None:
        return title.value.decode("utf-8", "replace")
    return window.get_wm_name() or ""


def find_frame(disp, pid, title):
    pid_atom = disp.intern_atom("_NET_WM_PID")
    for window in disp.screen().root.query_tree().children:
        owner = window.get_full_property(pid_atom, X.AnyPropertyType)
        if owner is None or owner.value[0] != pid:
            continue
        if window.get_attributes().map_state == X.IsViewable and window_title(disp, window).startswith(title):
            return window
    return None


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    title, command = sys.argv[1], sys.argv[2:]
    disp = display.Display()
    # In English whatever the machine's language, so that its title is the designed one.
    process = subprocess.Popen(command, env=dict(os.environ, LANGUAGE="en"))

    deadline = time.monotonic() + SHOW_TIMEOUT
    frame = None
    while frame is None:
        if process.poll() is not None:
            sys.exit(f"the program ended with status {process.returncode} before showing '{title}'")
        if time.monotonic() > deadline:
            process.kill()
            sys.exit(f"no window '{title}' within {SHOW_TIMEOUT} s")
        time.sleep(0.1)
        frame = find_frame(disp, process.pid, title)
    print("program:", os.readlink(f"/proc/{process.pid}/exe"), flush=True)
    print("shown:", window_title(disp, frame), flush=True)
    icon = frame.get_full_property(disp.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
    if icon is None or len(icon.value) < 2:
        process.kill()
        sys.exit("the window shows no icon")
    print(f"icon: {icon.value[0]}x{icon.value[1]} and more", flush=True)

    protocols = disp.intern_atom("WM_PROTOCOLS")
    delete = disp.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=frame, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    frame.send_event(event, event_mask=X.NoEventMask)
    disp.flush()
    try:
        status = process.wait(END_TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        sys.exit(f"the program did not end within {END_TIMEOUT} s of closing its window")
    if status != 0:
        sys.exit(f"the program ended with status {status}")
    print("ended: status 0")


if __name__ == "__main__":
    main()
