#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows face on a screen that the system draws larger: under Wine at 144 DPI in a
# 1366x768 virtual desktop, the real frame driven in its own process by the keyboard
# (tests/face/win32/ScaleTest.cpp): every switch reached by Tab on the screen, Ctrl+Minus
# until the whole board fits, Ctrl+0 back to the first size; then the face's scale tests
# again at this DPI.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows.sh
tavolin_install xvfb xauth fonts-liberation2
tavolin_windows_build >/dev/null
export LC_ALL=C.UTF-8
dpi=144
size=1366x768

log=$(mktemp)
finish() {
    tavolin_wine_stop
    rm -f "$log"
}
trap finish EXIT
tavolin_wine_start

status=0
timeout -k 5 150 xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    source scripts/windows.sh
    wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$3" /f >/dev/null 2>&1
    tavolin_wine_desktop "$2"
    wine "$1/tests/face/win32/win32_face_tests.exe" --gtest_filter="ScaledScreenTest.*:ScaleTest.*:Rows/ZoomTest.*" \
        >"$4" 2>&1
' check "$tavolin_windows_dir" "$size" "$dpi" "$log" || status=$?
# Windows programs end their lines with CR LF.
tr -d '\r' <"$log" >"$log.txt" && mv "$log.txt" "$log"

grep -E '^(--|ok|FAIL) ' "$log" || true
if ! grep -q "^-- ${size} at ${dpi} DPI" "$log"; then
    echo "windows-scaled: the program did not run at ${dpi} DPI on ${size}"
    status=1
fi
passed=$(awk '/^\[  PASSED  \] [0-9]+ tests?\./ { print $4 }' "$log")
if [ "$status" -ne 0 ] || grep -q '^FAIL\|^\[  FAILED  \]' "$log"; then
    grep -v '^\[       OK \]\|^\[ RUN      \]' "$log" || true
    echo "windows-scaled: FAILED (status $status)"
    exit 1
fi
echo "windows-scaled: $(grep -c '^ok' "$log") checks and ${passed:-0} tests passed at ${dpi} DPI on ${size}"
