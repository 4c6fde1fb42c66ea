#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows face under Wine on a virtual display: start-up of tavolin.exe, stripped as the
# release files ship it, to its first painted frame beside an empty Win32 window (goal <= 1.1)
# and beside the first screen built from plain window calls (WelcomeFloor.cpp, the least any
# program showing it can do), the three taking turns; and one switch toggle beside one bare
# LoadImage of the lamp file (goal <= 1.3). Prints the figures and their ratios.
# Usage: bench/win32/startup.sh [RUNS]   (cross-builds first)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows.sh
runs=${1:-15}
tavolin_install xvfb xauth fonts-liberation2
tavolin_windows_build >/dev/null
bench=$tavolin_windows_dir/bench/win32
trap tavolin_wine_stop EXIT
tavolin_wine_start

out=$(mktemp -d)
# The program as shipped: without its debugging information, which Wine would map with it.
mkdir "$out/program"
x86_64-w64-mingw32-strip -o "$out/program/tavolin.exe" "$tavolin_windows_dir/tavolin.exe"
cp "$tavolin_windows_dir"/*.bmp "$out/program/"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    source scripts/windows.sh
    tavolin_wine_desktop 1280x1024
    windows() { echo "Z:${1//\//\\}"; }
    wine "$1/startup_bench.exe" "$3" "$(windows "$1/empty_window.exe")" TavolinEmptyWindow \
        "$(windows "$1/welcome_floor.exe")" TavolinWelcomeFloorFrame \
        "$(windows "$4/program/tavolin.exe")" TavolinFrame >"$4/startup.txt" 2>&1
    wine "$1/toggle_bench.exe" >"$4/toggle.txt" 2>&1
' startup "$bench" "$tavolin_windows_dir" "$runs" "$out"
tr -d '\r' <"$out/startup.txt" >"$out/medians.txt"
[ "$(wc -l <"$out/medians.txt")" -eq 3 ] || { cat "$out/medians.txt"; exit 1; }
{ read -r empty; read -r floor; read -r program; } <"$out/medians.txt"
printf "%-14s %10s\n" "" "first frame" "empty window" "$empty ms" "first screen" "$floor ms" "tavolin.exe" "$program ms"
awk -v a="$program" -v b="$empty" -v f="$floor" 'BEGIN {
    printf "start-up ratio %.2f (goal <= 1.1)\n", a / b
    printf "the first screen alone: %.2f of the empty window'"'"'s; tavolin.exe %.2f of the first screen'"'"'s\n", f / b, a / f
}'
tr -d '\r' <"$out/toggle.txt"
rm -rf "$out"
