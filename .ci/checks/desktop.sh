#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Uses the real program on a real desktop: a window manager (openbox) under a virtual display,
# driven by keyboard and mouse (desktop_user.py), then closed by the window manager's own close
# (Alt+F4), which must end it with status 0.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
tavolin_install python3-pyatspi python3-xlib at-spi2-core dbus xvfb xauth x11-utils openbox xdotool
tavolin_setup default >/dev/null

log=$(mktemp)
results=$(mktemp)
trap 'rm -f "$log" "$results"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

status=0
timeout -k 5 120 dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    openbox --sm-disable &
    wm=$!
    # The program starts once the window manager manages the screen.
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
        sleep 0.1
    done
    build/tavolin &
    pid=$!
    stop() {
        kill -KILL "$pid" 2>/dev/null || true
        kill "$wm" 2>/dev/null || true
    }
    trap stop EXIT
    /usr/bin/python3 .ci/checks/desktop_user.py "$pid" >"$1" || exit 1
    # The window manager closes the frame: the program ends by itself, cleanly.
    xdotool search --onlyvisible --name "^Binary Numbers" windowactivate --sync key --clearmodifiers alt+F4
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    ended=0
    wait "$pid" || ended=$?
    if [ "$ended" -eq 0 ]; then
        echo "ok   the window manager'"'"'s close ends the program with status 0" >>"$1"
    else
        echo "FAIL the window manager'"'"'s close: the program ended with status $ended" >>"$1"
        exit 1
    fi
' check "$results" >>"$log" 2>&1 || status=$?

cat "$results"
echo "desktop: $(grep -c '^ok' "$results") passed, $(grep -c '^FAIL' "$results") failed"
if [ "$status" -ne 0 ]; then
    echo "desktop: the check failed (status $status); what the program and its buses said:"
    cat "$log"
fi
exit "$status"
