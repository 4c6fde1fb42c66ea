#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes face/qt/BuiltInIcons.cpp: the pixels of packaging/icons/tavolin-16.png, -32.png and -48.png,
built into the program so that its frame shows its icon without decoding a picture file before the
first frame. Run it again when those pictures change (python3 assets/make_builtin_icons.py)."""
import struct
import zlib
from pathlib import Path

from make_builtin_lamps import array

ROOT = Path(__file__).resolve().parent.parent
SIZES = [16, 32, 48]


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def argb_rows(path):
    """The rows of an 8-bit RGBA PNG without interlacing, as 0xAARRGGBB numbers."""
    data = path.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, compressed, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert (depth, colour, interlace) == (8, 6, 0), f"{path}: not 8-bit RGBA without interlacing"
        elif kind == b"IDAT":
            compressed += body
        pos += 12 + length
    raw = zlib.decompress(compressed)
    stride, bpp = width * 4, 4
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - bpp] if x >= bpp else 0
            up = previous[x]
            corner = previous[x - bpp] if x >= bpp else 0
            line[x] = (line[x] + (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]) & 0xFF
        rows.append([line[x + 3] << 24 | line[x] << 16 | line[x + 1] << 8 | line[x + 2] for x in range(0, stride, 4)])
        previous = line
    assert (width, height) == (len(rows[0]), len(rows))
    return rows


def main():
    arrays = []
    entries = []
    for size in SIZES:
        rows = argb_rows(ROOT / "packaging" / "icons" / f"tavolin-{size}.png")
        assert len(rows) == size
        arrays.append(array(f"Icon{size}", rows))
        entries.append(f"{{{size}, Icon{size}.data()}}")
    text = f"""// SPDX-License-Identifier: MIT
// Written by assets/make_builtin_icons.py from packaging/icons/tavolin-{{{",".join(map(str, SIZES))}}}.png.
#include "face/qt/BuiltInIcons.h"

#include <array>
#include <cstdint>

namespace {{

// clang-format off
{chr(10).join(arrays)}
// clang-format on

constexpr std::array<IconPixels, {len(SIZES)}> Icons{{{{{", ".join(entries)}}}}};

}} // namespace

std::span<const IconPixels> BuiltInIcons() {{
    return Icons;
}}
"""
    (ROOT / "face" / "qt" / "BuiltInIcons.cpp").write_text(text)


if __name__ == "__main__":
    main()
