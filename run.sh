#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tavolin.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
tavolin_setup default
if [ -x build/tavolin ]; then
    exec build/tavolin
fi
echo "Built the board logic and its tests; the program's windows are not there yet."
