#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the program to its first painted frame beside the yardstick, an empty
# Qt main window with a menu bar of four commands (EmptyWindow.cpp), under a virtual
# display; and beside the first screen built from plain widgets (WelcomeFloor.cpp), the
# least any program showing that screen can do. A probe preloaded into each (FirstFrameProbe.cpp) reports the time from
# launch to the first painted frame, the peak memory (VmHWM) then, and the processor
# time used so far, which moves less than the elapsed time on a busy machine. The
# programs take turns, so that a change in the machine's load falls on both alike;
# each figure is the median of RUNS runs (default 15).
#
# Usage: bench/startup.sh [RUNS]
#   after: cmake --build build -j2 --target tavolin empty_window welcome_floor first_frame_probe
# STARTUP_INSTRUCTIONS=1 bench/startup.sh also counts, once for each program under
# valgrind's callgrind, the instructions it runs to its first frame: a figure that the
# machine's load does not move.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
probe=build/bench/libfirst_frame_probe.so
for file in build/tavolin build/bench/empty_window build/bench/welcome_floor "$probe"; do
    [ -e "$file" ] || { echo "startup: $file is missing; build the targets tavolin, empty_window, welcome_floor and first_frame_probe"; exit 1; }
done

# The probe's lines: "first-frame-ms MS peak-kib KIB cpu-ms MS", one a run, tagged with the program.
# shellcheck disable=SC2016 # the inner script expands its own arguments
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    probe=$(realpath "$1")
    for _ in $(seq "$2"); do
        for program in build/bench/empty_window build/bench/welcome_floor build/tavolin; do
            printf "%s " "$program"
            TAVOLIN_LAUNCH_NS=$(date +%s%N) LD_PRELOAD="$probe" "$program" 2>/dev/null
        done
    done
' startup "$probe" "$runs" | awk '
    function median(list,    n, a, i, j, t) {
        n = split(list, a, " ")
        for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return a[int((n + 1) / 2)]
    }
    $2 == "first-frame-ms" { ms[$1] = ms[$1] " " $3; kib[$1] = kib[$1] " " $5; cpu[$1] = cpu[$1] " " $7 }
    END {
        e = "build/bench/empty_window"; f = "build/bench/welcome_floor"; p = "build/tavolin"
        if (!(e in ms) || !(f in ms) || !(p in ms)) { print "startup: a program reported no first frame"; exit 1 }
        em = median(ms[e]); pm = median(ms[p]); ek = median(kib[e]); pk = median(kib[p])
        ec = median(cpu[e]); pc = median(cpu[p]); fm = median(ms[f]); fk = median(kib[f]); fc = median(cpu[f])
        printf "%-14s %11s %12s %14s\n", "", "first frame", "peak memory", "processor time"
        printf "%-14s %8.1f ms %8d KiB %11.1f ms\n", "empty window", em, ek, ec
        printf "%-14s %8.1f ms %8d KiB %11.1f ms\n", "first screen", fm, fk, fc
        printf "%-14s %8.1f ms %8d KiB %11.1f ms\n", "tavolin", pm, pk, pc
        printf "ratios: start-up %.2f (goal <= 1.1), peak memory %.2f (goal <= 1.2), processor time %.2f\n",
               pm / em, pk / ek, pc / ec
        printf "the first screen alone: start-up %.2f, processor time %.2f of the empty window'"'"'s\n", fm / em, fc / ec
        printf "tavolin beside the first screen alone: start-up %.2f, processor time %.2f\n", pm / fm, pc / fc
    }'

[ "${STARTUP_INSTRUCTIONS:-0}" = 1 ] || exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2016 # the inner script expands its own arguments
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    probe=$(realpath "$1")
    for program in build/bench/empty_window build/bench/welcome_floor build/tavolin; do
        name=$(basename "$program")
        # The probe writes a profile of all up to the first frame: the file ending in .1.
        valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$2/$name.%p" \
            env TAVOLIN_LAUNCH_NS=0 LD_PRELOAD="$probe" "$program" >/dev/null 2>&1 || true
        printf "%s %s\n" "$name" "$(cat "$2/$name".*.1 2>/dev/null | sed -n "s/^summary: //p")"
    done
' startup "$probe" "$work" | awk '
    { count[$1] = $2 }
    END {
        e = count["empty_window"]; f = count["welcome_floor"]; p = count["tavolin"]
        if (e == "" || f == "" || p == "") { print "startup: callgrind gave no count to the first frame"; exit 1 }
        printf "instructions to the first frame: empty window %.1f M, first screen alone %.1f M, tavolin %.1f M\n", e / 1e6, f / 1e6, p / 1e6
        printf "ratios: tavolin %.2f, first screen alone %.2f of the empty window'"'"'s; tavolin %.2f of the first screen'"'"'s\n", p / e, f / e, p / f
    }'
