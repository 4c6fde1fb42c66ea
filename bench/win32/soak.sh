#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Soak of the Windows face under Wine on a virtual display: soak_bench (SoakBench.cpp) runs the
# real frame and works its menu and windows, and reads every 100 cycles the process's working
# set, private bytes, the bytes in use in the C runtime's heap (the program's own allocations)
# and in the other heaps (the window system's libraries), its GDI objects and its windows, and
# of the other heaps the blocks that Wine's static controls leave behind as they go (see
# SoakBench.cpp). Beside it, in the same run, soak_floor (SoakFloor.cpp) makes and destroys the
# same windows and controls from plain window calls: what the program grows by beyond it is the
# program's own. Two runs:
#   full    menu Start, switches 1 to 5, Clear, menu About, OK, menu Help, the help window's Exit
#   help    menu Help and the help window's Exit
# For each it prints the readings and the growth per 100 cycles after the warm-up of both
# programs, and the program's beyond the plain one's (goal: <= 100 KiB).
#
# Usage: bench/win32/soak.sh [CYCLES] [WARMUP]    (defaults 1000 and 100; cross-builds first)
# SOAK_PLANS="help" picks runs; SOAK_PROGRAMS="floor" runs one of the two; SOAK_FLOOR_WITHOUT
# leaves parts out of the plain program (statics, buttons, tips, swaps, fonts: see SoakFloor.cpp);
# SOAK_WINEDEBUG sets WINEDEBUG for the programs, e.g. +heap.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows.sh
cycles=${1:-1000}
warmup=${2:-100}
every=100
if [ $((warmup % every)) -ne 0 ] || [ $((cycles % every)) -ne 0 ] || [ "$warmup" -ge "$cycles" ]; then
    echo "soak: CYCLES and WARMUP must be multiples of $every, WARMUP below CYCLES"
    exit 1
fi
tavolin_install xvfb xauth fonts-liberation2
if [ -z "${SOAK_NO_BUILD:-}" ]; then
    tavolin_windows_build >/dev/null
fi
bench=$tavolin_windows_dir/bench/win32
trap tavolin_wine_stop EXIT
tavolin_wine_start

out=$(mktemp -d)
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    source scripts/windows.sh
    tavolin_wine_desktop 1280x1024
    for plan in $4; do
        for program in $6; do
            WINEDEBUG=${SOAK_WINEDEBUG:--all} wine "$1/soak_$program.exe" "$2" "$3" "$plan" $7 \
                >"$5/$plan-$program.txt" 2>"$5/$plan-$program.err" || true
        done
    done
' soak "$bench" "$cycles" "$every" "${SOAK_PLANS:-full help}" "$out" "${SOAK_PROGRAMS:-bench floor}" \
    "${SOAK_FLOOR_WITHOUT:-}"

# The growth per 100 cycles of each column after the warm-up, named, on one line.
growth() {
    tr -d '\r' <"$1" | grep '^soak cycle' | awk -v name="$2" -v warmup="$warmup" -v cycles="$cycles" '
        { ws[$3] = $5; priv[$3] = $7; crt[$3] = $9; sys[$3] = $11; gdi[$3] = $13; user[$3] = $15; wine[$3] = $17
          held[$3] = $19
          row = row sprintf("  %5d %8d %10d %8d %11d %5d %5d %10d %14d\n", $3, $5, $7, $9, $11, $13, $15, $17, $19) }
        END {
            if (!(warmup in ws) || !(cycles in ws)) { print name ": the run ended early"; exit 1 }
            printf "%s\n  cycle   ws-KiB private-KiB  crt-KiB  system-KiB   gdi  user static-KiB committed-KiB\n%s", name, row
            per = 100 / (cycles - warmup)
            printf "  growth per 100 cycles after %d: working set %+.1f KiB, private %+.1f KiB, ", warmup,
                   (ws[cycles] - ws[warmup]) * per, (priv[cycles] - priv[warmup]) * per
            printf "C runtime heap %+.1f KiB, other heaps %+.1f KiB (Wine'"'"'s static controls %+.1f KiB, the rest %+.1f KiB), ",
                   (crt[cycles] - crt[warmup]) * per, (sys[cycles] - sys[warmup]) * per,
                   (wine[cycles] - wine[warmup]) * per,
                   (sys[cycles] - sys[warmup] - wine[cycles] + wine[warmup]) * per
            printf "other heaps committed %+.1f KiB, ", (held[cycles] - held[warmup]) * per
            printf "GDI objects %+.1f, windows %+.1f\n", (gdi[cycles] - gdi[warmup]) * per, (user[cycles] - user[warmup]) * per
            printf "growth-ws %.1f\n", (ws[cycles] - ws[warmup]) * per
        }'
}

for plan in ${SOAK_PLANS:-full help}; do
    declare -A grown=()
    for program in ${SOAK_PROGRAMS:-bench floor}; do
        title="$plan: soak_$program"
        [ "$program" = bench ] && title="$plan: the program (soak_bench)"
        [ "$program" = floor ] && title="$plan: the plain program (soak_floor${SOAK_FLOOR_WITHOUT:+, without $SOAK_FLOOR_WITHOUT})"
        if report=$(growth "$out/$plan-$program.txt" "$title"); then
            grep -v '^growth-ws' <<<"$report"
            grown[$program]=$(sed -n 's/^growth-ws //p' <<<"$report")
        else
            echo "$report"
            tr -d '\r' <"$out/$plan-$program.err" | tail -20
        fi
        echo
    done
    if [ -n "${grown[bench]:-}" ] && [ -n "${grown[floor]:-}" ]; then
        awk -v plan="$plan" -v a="${grown[bench]}" -v b="${grown[floor]}" 'BEGIN {
            printf "%s: working set per 100 cycles, the program %+.1f KiB, the plain program %+.1f KiB, the program beyond it %+.1f KiB (goal <= 100)\n\n", plan, a, b, a - b }'
    fi
    unset grown
done
if [ -n "${SOAK_KEEP:-}" ]; then
    cp -r "$out" "$SOAK_KEEP"
fi
rm -rf "$out"
