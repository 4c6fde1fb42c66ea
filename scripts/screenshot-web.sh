#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws docs/screenshot-web.png anew: the board in headless Chromium with switches 1, 3, 5, 12, 17,
# 24 and 31 on.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web.sh
tavolin_web_build chromium
cd tests/face/web
npm ci --no-audit --no-fund --loglevel=error
TAVOLIN_SITE="$tavolin_web_dir/site" node screenshot.mjs "$tavolin_root/docs/screenshot-web.png"
