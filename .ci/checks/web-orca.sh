#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a blind learner hears in the browser: the built page in a real Chromium window under the Orca
# screen reader, used with the keyboard alone under a window manager on a virtual display
# (web_orca_learner.py, on the session of orca_session.py); after each key the check waits until the
# words it must hear are there. Once in English and once in German.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web.sh
tavolin_install orca speech-dispatcher at-spi2-core dbus xvfb x11-utils openbox xdotool chromium
tavolin_web_build >/dev/null

status=0
for language in en de; do
    work=$(mktemp -d)
    # Orca, Chromium and the buses chatter on stdout and stderr: that goes to a log, shown only on a
    # failure. The outer timeout is the last resort should anything hang past the learner's own waits.
    timeout -k 5 110 dbus-run-session -- /usr/bin/python3 .ci/checks/web_orca_learner.py \
        "$work" "$tavolin_web_dir/site" "$language" >"$work/results" 2>"$work/log" || status=$?
    cat "$work/results"
    if [ "$status" -ne 0 ]; then
        echo "web-orca: the $language run failed (status $status); what the session said:"
        cat "$work/log"
        rm -rf "$work"
        break
    fi
    rm -rf "$work"
done
exit "$status"
