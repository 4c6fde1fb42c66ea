#!/usr/bin/env bash
# Builds the parts without Qt for Windows with MinGW-w64 and runs their tests
# under Wine, in a throw-away Wine prefix, against Wine's real registry.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows.sh
tavolin_windows_build
build=$tavolin_windows_dir

log=$(mktemp)
finish() {
    tavolin_wine_stop
    rm -f "$log"
}
trap finish EXIT
tavolin_wine_start

status=0
ctest --test-dir "$build" --no-tests=error --verbose >"$log" 2>&1 || status=$?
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
