#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program under a virtual display with its accessibility bridge on and drives it
# through AT-SPI as a screen reader would (screen_reader.py): menu Start, switch 5 pressed, then
# the switch's name and the readouts as a screen reader hears them; then the help window's link,
# reached by its role and activated. A stand-in for the desktop's address handler (xdg-open) records
# the address instead of starting a browser.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
tavolin_install python3-pyatspi at-spi2-core dbus xvfb xauth
tavolin_setup default >/dev/null

log=$(mktemp)
results=$(mktemp)
standin=$(mktemp -d)
trap 'rm -rf "$log" "$results" "$standin"' EXIT
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$standin" >"$standin/xdg-open"
chmod +x "$standin/xdg-open"
export PATH="$standin:$PATH"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# The buses chatter on stdout and stderr; that goes to the log, shown only when the check fails.
# The outer timeout is the last resort should anything hang past the script's own 20 s limit.
status=0
timeout -k 5 90 dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    build/tavolin &
    pid=$!
    stop() {
        kill -TERM "$pid" 2>/dev/null || return 0
        for _ in $(seq 25); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.2
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    }
    trap stop EXIT
    # Debian'"'"'s interpreter: pyatspi comes from Debian, not from any other python3 on PATH.
    /usr/bin/python3 .ci/checks/screen_reader.py "$pid" "$2" >"$1"
' check "$results" "$standin/opened" >>"$log" 2>&1 || status=$?

cat "$results"
if [ "$status" -ne 0 ]; then
    echo "accessibility: the check failed (status $status); what the program and its buses said:"
    cat "$log"
fi
exit "$status"
