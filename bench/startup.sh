#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up to the first painted frame, and peak memory (VmHWM) at that moment,
# of the program beside an empty Qt main window, under a virtual display.
# Usage: bench/startup.sh [RUNS]   (after a build of the default preset)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
probe=build/bench/libfirst_frame_probe.so
for file in build/tavolin build/bench/empty_window "$probe"; do
    [ -e "$file" ] || { echo "startup: $file is missing; build the default preset first"; exit 1; }
done

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    probe=$(realpath "$1"); runs=$2
    measure() { # program -> "median-ms median-kib"
        local ms=() kib=() line
        for _ in $(seq "$runs"); do
            line=$(TAVOLIN_LAUNCH_NS=$(date +%s%N) LD_PRELOAD="$probe" "$1" 2>/dev/null)
            ms+=("$(echo "$line" | awk "{print \$2}")")
            kib+=("$(echo "$line" | awk "{print \$4}")")
        done
        printf "%s %s\n" "$(printf "%s\n" "${ms[@]}" | sort -g | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}")" \
                         "$(printf "%s\n" "${kib[@]}" | sort -g | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}")"
    }
    read -r empty_ms empty_kib < <(measure build/bench/empty_window)
    read -r prog_ms prog_kib < <(measure build/tavolin)
    printf "%-14s %10s %12s\n" "" "first frame" "peak memory"
    printf "%-14s %8s ms %8s KiB\n" "empty window" "$empty_ms" "$empty_kib" "tavolin" "$prog_ms" "$prog_kib"
    awk -v a="$prog_ms" -v b="$empty_ms" -v c="$prog_kib" -v d="$empty_kib" \
        "BEGIN { printf \"ratios (goal <= 1.2): start-up %.2f, peak memory %.2f\\n\", a / b, c / d }"
' startup "$probe" "$runs"
