#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a blind learner hears: the real program under a real screen reader (Orca), used with the
# keyboard alone under a window manager on a virtual display (orca_learner.py). Orca speaks through
# speech-dispatcher into a file; after each key the check waits until the words it must hear are
# there: the board opened from the menu, switches 5 and 6 turned on and off with Space and Enter
# (their state and the number), Clear, and the help and about windows' links with their addresses.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
tavolin_install orca speech-dispatcher at-spi2-core dbus xvfb x11-utils openbox xdotool
tavolin_setup default >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Orca and its buses chatter on stdout and stderr: that goes to a log, shown only on a failure.
# The outer timeout is the last resort should anything hang past the learner's own waits.
status=0
timeout -k 5 110 dbus-run-session -- /usr/bin/python3 .ci/checks/orca_learner.py "$work" build/tavolin \
    >"$work/results" 2>"$work/log" || status=$?

cat "$work/results"
if [ "$status" -ne 0 ]; then
    echo "orca: the check failed (status $status); what the session said:"
    cat "$work/log"
fi
exit "$status"
