#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The instructions the program spends in one flip of the browser face, natively (FlipCount.cpp):
# callgrind over two runs of different lengths, so that the start-up drops out of the difference.
# Usage: bench/web/flipcount.sh [FLIPS]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
tavolin_setup default valgrind
flips=${1:-10000}
cd build/bench
refs() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null ./flip_count "$1" . 2>&1 |
        sed -n 's/.*I *refs: *//p' | tr -d ,
}
short=$(refs 1000)
long=$(refs $((1000 + flips)))
echo "instructions a flip: $(((long - short) / flips))"
