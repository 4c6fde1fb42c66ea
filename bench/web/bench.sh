#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page and prints its figures (bench.mjs). Usage: bench/web/bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web.sh
tavolin_web_build chromium
(cd tests/face/web && npm ci --no-audit --no-fund --loglevel=error)
TAVOLIN_SITE="$tavolin_web_dir/site" node bench/web/bench.mjs "$@"
