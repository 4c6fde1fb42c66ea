#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows face under Wine on a virtual display: start-up of tavolin.exe to its first painted
# frame beside an empty Win32 window (goal <= 1.1), and one switch toggle beside one bare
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
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    source scripts/windows.sh
    tavolin_wine_desktop 1280x1024
    windows() { echo "Z:${1//\//\\}"; }
    wine "$1/startup_bench.exe" "$(windows "$1/empty_window.exe")" TavolinEmptyWindow "$3" >"$4/empty.txt" 2>&1
    wine "$1/startup_bench.exe" "$(windows "$2/tavolin.exe")" TavolinFrame "$3" >"$4/tavolin.txt" 2>&1
    wine "$1/toggle_bench.exe" >"$4/toggle.txt" 2>&1
' startup "$bench" "$tavolin_windows_dir" "$runs" "$out"
empty=$(tr -d '\r' <"$out/empty.txt")
program=$(tr -d '\r' <"$out/tavolin.txt")
printf "%-14s %10s\n" "" "first frame" "empty window" "$empty ms" "tavolin.exe" "$program ms"
awk -v a="$program" -v b="$empty" 'BEGIN { printf "start-up ratio %.2f (goal <= 1.1)\n", a / b }'
tr -d '\r' <"$out/toggle.txt"
rm -rf "$out"
