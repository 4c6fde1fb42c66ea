#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/screenshot-windows.png: tavolin.exe under Wine on a virtual display, the board
# open with a few lamps lit (the same as docs/screenshot.png). Cross-builds first.
# With "144", makes docs/screenshot-windows-144.png instead: the same at 144 DPI (150 %) on a
# larger desktop; with "de", docs/screenshot-windows-de.png: the same in German.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows.sh
dpi=${1:-96}
language=
case $dpi in
96) size=800x600 out=docs/screenshot-windows.png ;;
144) size=1280x960 out=docs/screenshot-windows-144.png ;;
de) dpi=96 size=800x600 out=docs/screenshot-windows-de.png language=de ;;
*)
    echo "usage: $0 [96|144|de]" >&2
    exit 2
    ;;
esac
tavolin_install xvfb xauth imagemagick fonts-liberation2
tavolin_windows_build >/dev/null
trap tavolin_wine_stop EXIT
tavolin_wine_start

# The frame opens maximized in a desktop of that size at the top-left of the display: that is the picture.
xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
    source scripts/windows.sh
    wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$4" /f >/dev/null 2>&1
    tavolin_wine_desktop "$3"
    if [ -n "$5" ]; then export LANGUAGE=$5; fi
    wine "$1/tavolin.exe" >/dev/null 2>&1 &
    wine "$1/bench/win32/pose_board.exe" pose >/dev/null 2>&1
    sleep 2
    import -window root -crop "$3+0+0" -depth 8 "png:$2" || echo "screenshot: import failed" >&2
    wine "$1/bench/win32/pose_board.exe" exit >/dev/null 2>&1
    wait
' screenshot "$tavolin_windows_dir" "$out" "$size" "$dpi" "$language"
echo "Wrote $out"
