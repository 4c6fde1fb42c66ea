#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program under a virtual display, waits until its frame
# "Binary Numbers" is on the screen, asks it to end with SIGTERM as a session
# would, and expects it to end by itself with status 0.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -x build/tavolin ] || { echo "smoke: build/tavolin is missing; run ./test.sh first"; exit 1; }

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    build/tavolin &
    pid=$!
    shown=no
    for _ in $(seq 100); do
        if xwininfo -name "Binary Numbers" 2>/dev/null | grep -q "Map State: IsViewable"; then
            shown=yes
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if [ "$shown" != yes ]; then
        echo "smoke: the frame \"Binary Numbers\" did not appear"
        kill -KILL "$pid" 2>/dev/null || true
        exit 1
    fi
    echo "smoke: the frame is shown"
    kill -TERM "$pid"
    # A program that ignores the request is killed after 10 s and fails the check.
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "smoke: the program ended with status $status after SIGTERM"
        exit 1
    fi
    echo "smoke: the program ended cleanly"
'
