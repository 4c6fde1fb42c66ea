#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the lamp pictures red.bmp (lit) and black.bmp (dark) beside this script.

Both are 19x19, 24 bits per pixel, a disc on a light grey ground (192,192,192).
The output is byte-for-byte the same on every run; the committed files came from it.
"""
import struct
from pathlib import Path

SIZE = 19
GROUND = (192, 192, 192)


def disc(colour, rim):
    centre = (SIZE - 1) / 2
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d2 = (x - centre) ** 2 + (y - centre) ** 2
            if d2 <= 6.5**2:
                row.append(colour)
            elif d2 <= 7.5**2:
                row.append(rim)
            else:
                row.append(GROUND)
        rows.append(row)
    return rows


def bmp(rows):
    stride = (SIZE * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):  # BMP rows run bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + bytes(pixels)


here = Path(__file__).resolve().parent
(here / "black.bmp").write_bytes(bmp(disc((0, 0, 0), (0, 0, 0))))
(here / "red.bmp").write_bytes(bmp(disc((255, 0, 0), (128, 0, 0))))
