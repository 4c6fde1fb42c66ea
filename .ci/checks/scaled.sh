#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Uses the real program on screens that the system draws larger: under a window manager (openbox)
# on a virtual display of 1366x768 at QT_SCALE_FACTOR=1.5 and of 1280x1024 at 2, driven by the
# keyboard and the mouse wheel (scaled_user.py): every switch reached by Tab on the screen,
# Ctrl+Minus until the whole board fits, Ctrl+0 back to the first size.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
tavolin_install python3-pyatspi at-spi2-core dbus xvfb xauth x11-utils openbox xdotool
tavolin_setup default >/dev/null

log=$(mktemp)
results=$(mktemp)
trap 'rm -f "$log" "$results"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

status=0
for screen in "1.5 1366 768" "2 1280 1024"; do
    read -r scale width height <<<"$screen"
    echo "-- ${width}x${height} at QT_SCALE_FACTOR=$scale" >>"$results"
    timeout -k 5 150 dbus-run-session -- xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
        openbox --sm-disable &
        wm=$!
        for _ in $(seq 50); do
            xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
            sleep 0.1
        done
        QT_SCALE_FACTOR="$2" build/tavolin &
        pid=$!
        stop() {
            kill -TERM "$pid" 2>/dev/null || true
            for _ in $(seq 25); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.2
            done
            kill -KILL "$pid" 2>/dev/null || true
            kill "$wm" 2>/dev/null || true
        }
        trap stop EXIT
        /usr/bin/python3 .ci/checks/scaled_user.py "$pid" "$2" "$3" "$4" >>"$1"
    ' check "$results" "$scale" "$width" "$height" >>"$log" 2>&1 || status=$?
done

cat "$results"
echo "scaled: $(grep -c '^ok' "$results") passed, $(grep -c '^FAIL' "$results") failed"
if [ "$status" -ne 0 ]; then
    echo "scaled: the check failed (status $status); what the program and its buses said:"
    cat "$log"
fi
exit "$status"
