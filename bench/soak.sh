#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Soak of the real program under a virtual display: a driver preloaded into
# build/tavolin (SoakDriver.cpp) works its menu and windows from the program's
# own event loop, and the program's resident memory (VmRSS) and heap in use
# (mallinfo2) are read every 100 cycles. Three runs:
#   full    menu Start, switches 1 to 5, Clear, menu About, OK, menu Help, the help window's Exit
#   help    menu Help and the help window's Exit
#   bridge  the full plan with the accessibility bridge on, as on a desktop with a screen reader's bus
# For each it prints the readings and the growth per 100 cycles after the warm-up (goal: <= 100 KiB).
#
# Usage: bench/soak.sh [CYCLES] [WARMUP]    (defaults 1000 and 100; about a minute for the three)
#   after: cmake --build build -j2 --target tavolin soak_driver
#   needs xvfb-run, and for the bridge run dbus-run-session and at-spi2-core
# SOAK_PLANS="help full" picks runs; SOAK_TOOL prefixes the program, e.g. to see where memory goes:
#   SOAK_PLANS=help SOAK_TOOL="heaptrack -o /tmp/soak-help" bench/soak.sh 300
#   heaptrack_print -f /tmp/soak-help.zst -p 1 -a 0 -T 0 -n 10
set -euo pipefail
cd "$(dirname "$0")/.."
cycles=${1:-1000}
warmup=${2:-100}
every=100
driver=$PWD/build/bench/libsoak_driver.so
for file in build/tavolin "$driver"; do
    [ -e "$file" ] || { echo "soak: $file is missing; build the targets tavolin and soak_driver first"; exit 1; }
done
if [ $((warmup % every)) -ne 0 ] || [ $((cycles % every)) -ne 0 ] || [ "$warmup" -ge "$cycles" ]; then
    echo "soak: CYCLES and WARMUP must be multiples of $every, WARMUP below CYCLES"
    exit 1
fi

# run PLAN [ENV...] -> the driver's lines "soak cycle N rss-kib R heap-kib H"
run() {
    local plan=$1
    shift
    # shellcheck disable=SC2086 # SOAK_TOOL is a command with its arguments
    ${bus:-} xvfb-run -a -s "-screen 0 1280x1024x24" env "$@" TAVOLIN_SOAK_PLAN="$plan" TAVOLIN_SOAK_CYCLES="$cycles" \
        TAVOLIN_SOAK_EVERY="$every" LD_PRELOAD="$driver" ${SOAK_TOOL:-} build/tavolin 2>/dev/null |
        grep '^soak cycle'
}

report() { # name < driver lines
    awk -v name="$1" -v warmup="$warmup" -v cycles="$cycles" '
        { rss[$3] = $5; heap[$3] = $7; row = row sprintf("  %5d %8d %8d\n", $3, $5, $7) }
        END {
            if (!(warmup in rss) || !(cycles in rss)) { print name ": the run ended early"; exit 1 }
            printf "%s\n  cycle  rss-KiB heap-KiB\n%s", name, row
            per = 100 / (cycles - warmup)
            printf "  growth per 100 cycles after %d: rss %+.1f KiB, heap %+.1f KiB\n\n", warmup,
                   (rss[cycles] - rss[warmup]) * per, (heap[cycles] - heap[warmup]) * per
        }'
}

for plan in ${SOAK_PLANS:-full help bridge}; do
    case $plan in
    full | help) run "$plan" | report "$plan" ;;
    bridge)
        # A session bus of its own, on which the accessibility bus is started for the bridge.
        bus="dbus-run-session --" run full QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 |
            report "full, accessibility bridge on" ;;
    *) echo "soak: no plan $plan (full, help, bridge)"; exit 1 ;;
    esac
done
