#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Soak of the Windows face under Wine on a virtual display: soak_bench (SoakBench.cpp) runs the
# real frame and works its menu and windows, and reads every 100 cycles the process's working
# set, private bytes, the bytes in use in the C runtime's heap (the program's own allocations)
# and in the other heaps (the window system's libraries), its GDI objects and its windows, and
# of the other heaps the blocks that Wine's static controls leave behind as they go (see
# SoakBench.cpp). Two runs:
#   full    menu Start, switches 1 to 5, Clear, menu About, OK, menu Help, the help window's Exit
#   help    menu Help and the help window's Exit
# For each it prints the readings and the growth per 100 cycles after the warm-up (goal: <= 100 KiB).
#
# Usage: bench/win32/soak.sh [CYCLES] [WARMUP]    (defaults 1000 and 100; cross-builds first)
# SOAK_PLANS="help" picks runs; SOAK_WINEDEBUG sets WINEDEBUG for the program, e.g. +heap.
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
        WINEDEBUG=${SOAK_WINEDEBUG:--all} wine "$1/soak_bench.exe" "$2" "$3" "$plan" >"$5/$plan.txt" 2>"$5/$plan.err" || true
    done
' soak "$bench" "$cycles" "$every" "${SOAK_PLANS:-full help}" "$out"

for plan in ${SOAK_PLANS:-full help}; do
    tr -d '\r' <"$out/$plan.txt" | grep '^soak cycle' | awk -v name="$plan" -v warmup="$warmup" -v cycles="$cycles" '
        { ws[$3] = $5; priv[$3] = $7; crt[$3] = $9; sys[$3] = $11; gdi[$3] = $13; user[$3] = $15; wine[$3] = $17
          row = row sprintf("  %5d %8d %10d %8d %11d %5d %5d %10d\n", $3, $5, $7, $9, $11, $13, $15, $17) }
        END {
            if (!(warmup in ws) || !(cycles in ws)) { print name ": the run ended early"; exit 1 }
            printf "%s\n  cycle   ws-KiB private-KiB  crt-KiB  system-KiB   gdi  user static-KiB\n%s", name, row
            per = 100 / (cycles - warmup)
            printf "  growth per 100 cycles after %d: working set %+.1f KiB, private %+.1f KiB, ", warmup,
                   (ws[cycles] - ws[warmup]) * per, (priv[cycles] - priv[warmup]) * per
            printf "C runtime heap %+.1f KiB, other heaps %+.1f KiB (Wine'"'"'s static controls %+.1f KiB, the rest %+.1f KiB), ",
                   (crt[cycles] - crt[warmup]) * per, (sys[cycles] - sys[warmup]) * per,
                   (wine[cycles] - wine[warmup]) * per,
                   (sys[cycles] - sys[warmup] - wine[cycles] + wine[warmup]) * per
            printf "GDI objects %+.1f, windows %+.1f\n\n", (gdi[cycles] - gdi[warmup]) * per, (user[cycles] - user[warmup]) * per
        }' || { tr -d '\r' <"$out/$plan.err" | tail -20; }
done
if [ -n "${SOAK_KEEP:-}" ]; then
    cp -r "$out" "$SOAK_KEEP"
fi
rm -rf "$out"
