#!/usr/bin/env bash
# Builds the parts without Qt for Windows with MinGW-w64 and runs their tests
# under Wine, in a throw-away Wine prefix, against Wine's real registry.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
tavolin_install cmake ninja-build googletest g++-mingw-w64-x86-64-posix wine wine64

build=build-mingw
cmake -S . -B "$build" -G Ninja --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVOLIN_WITH_QT=OFF -DTAVOLIN_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

WINEPREFIX=$(mktemp -d)
log=$(mktemp)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
finish() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX" "$log"
}
trap finish EXIT

# One server for the set-up and every test program, instead of one start-up each.
wineserver -p </dev/null >/dev/null 2>&1
wineboot -i </dev/null >/dev/null 2>&1
# Wine's own services start with the first program and outlive it; started here,
# they do not hold on to the test output (CTest would wait for them to let go).
wine cmd /c exit </dev/null >/dev/null 2>&1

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
