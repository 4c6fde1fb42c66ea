#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the parts without Qt for Windows with MinGW-w64, tavolin.exe among them, and runs
# their tests under Wine, in a throw-away Wine prefix, against Wine's real registry. The
# window tests and the end-to-end run of tavolin.exe need a display: a virtual one, with a
# Wine virtual desktop on it.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows.sh
tavolin_install xvfb xauth fonts-liberation2
tavolin_windows_build
# The same code page for every run: the Western one, which the tests of ANSI texts expect.
export LC_ALL=C.UTF-8
build=$tavolin_windows_dir

log=$(mktemp)
finish() {
    tavolin_wine_stop
    rm -f "$log"
}
trap finish EXIT
tavolin_wine_start

status=0
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    source scripts/windows.sh
    tavolin_wine_desktop 1280x1024
    ctest --test-dir "$1" --no-tests=error --verbose
' windows "$build" >"$log" 2>&1 || status=$?
# Windows programs end their lines with CR LF.
tr -d '\r' <"$log" >"$log.txt" && mv "$log.txt" "$log"

ran=$(awk '/^[0-9]+: \[==========\] [0-9]+ tests? from .* ran\./ { n += $3 } END { print n + 0 }' "$log")
passed=$(awk '/^[0-9]+: \[  PASSED  \] [0-9]+ tests?\./ { n += $5 } END { print n + 0 }' "$log")
if [ "$status" -ne 0 ] || [ "$ran" -eq 0 ] || [ "$ran" != "$passed" ]; then
    grep -v '^[0-9]*: \[       OK \]\|^[0-9]*: \[ RUN      \]' "$log" || true
    echo "Windows tests under Wine: FAILED (ctest status $status, $passed of $ran passed)"
    exit 1
fi
grep -E '^[0-9]+/[0-9]+ Test +#' "$log"
echo "windows: $passed passed, 0 failed"
