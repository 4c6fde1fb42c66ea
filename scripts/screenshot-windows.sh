#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/screenshot-windows.png: tavolin.exe under Wine on a virtual display, the board
# open with a few lamps lit (the same as docs/screenshot.png). Cross-builds first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows.sh
tavolin_install xvfb xauth fonts-liberation2
tavolin_windows_build >/dev/null
trap tavolin_wine_stop EXIT
tavolin_wine_start

shot=$(mktemp --suffix=.bmp)
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    source scripts/windows.sh
    # The frame opens maximized: the desktop's size is the picture's.
    tavolin_wine_desktop 800x600
    wine "$1/tavolin.exe" >/dev/null 2>&1 &
    wine "$1/bench/win32/pose_board.exe" "$2" >/dev/null 2>&1
    wait
' screenshot "$tavolin_windows_dir" "$(winepath -w "$shot")"

# BMP to PNG with nothing but Python's standard library.
python3 - "$shot" docs/screenshot-windows.png <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
offset, = struct.unpack_from("<I", data, 10)
width, height = struct.unpack_from("<ii", data, 18)
stride = (width * 3 + 3) & ~3
rows = []
for y in range(abs(height)):
    source = height - 1 - y if height > 0 else y
    row = data[offset + source * stride: offset + source * stride + width * 3]
    rows.append(b"\0" + bytes(b for i in range(0, len(row), 3) for b in (row[i + 2], row[i + 1], row[i])))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, abs(height), 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
PY
rm -f "$shot"
echo "Wrote docs/screenshot-windows.png"
