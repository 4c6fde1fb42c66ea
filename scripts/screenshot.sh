#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/screenshot.png: the frame with the board open and a few lamps lit,
# drawn under a virtual display, and docs/screenshot-zoom-200.png, the same at
# 200 % zoom, and docs/screenshot-de.png, the board in German. Builds first if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
tavolin_setup default
xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/board_screenshot docs/screenshot.png
echo "Wrote docs/screenshot.png"
# The same at 200 % zoom (Ctrl+Plus five times), on a screen large enough to hold it.
xvfb-run -a -s "-screen 0 1700x1300x24" build/bench/board_screenshot docs/screenshot-zoom-200.png 200
echo "Wrote docs/screenshot-zoom-200.png"
# The board in German, the longest of the program's real languages.
xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/board_screenshot docs/screenshot-de.png 100 de
echo "Wrote docs/screenshot-de.png"
