#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/screenshot-windows.png: tavolin.exe under Wine on a virtual display, the board
# open with a few lamps lit (the same as docs/screenshot.png). Cross-builds first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows.sh
tavolin_install xvfb xauth imagemagick fonts-liberation2
tavolin_windows_build >/dev/null
trap tavolin_wine_stop EXIT
tavolin_wine_start

# The frame opens maximized in an 800x600 desktop at the top-left of the display: that is the picture.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    source scripts/windows.sh
    tavolin_wine_desktop 800x600
    wine "$1/tavolin.exe" >/dev/null 2>&1 &
    wine "$1/bench/win32/pose_board.exe" pose >/dev/null 2>&1
    sleep 2
    import -window root -crop 800x600+0+0 -depth 8 "png:$2" || echo "screenshot: import failed" >&2
    wine "$1/bench/win32/pose_board.exe" exit >/dev/null 2>&1
    wait
' screenshot "$tavolin_windows_dir" docs/screenshot-windows.png
echo "Wrote docs/screenshot-windows.png"
