#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes program/BuiltInLamps.cpp: the pixels of red.bmp and black.bmp, built into the program as the
pictures a lamp shows when its file cannot be read. Run it again after make_lamps.py changes them."""
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent


def pixels(name):
    data = (HERE / name).read_bytes()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits == 24 and width > 0
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        stored = y if height < 0 else abs(height) - 1 - y
        row = data[offset + stored * stride:]
        rows.append([0xFF000000 | row[x * 3 + 2] << 16 | row[x * 3 + 1] << 8 | row[x * 3] for x in range(width)])
    return width, abs(height), rows


def array(name, rows):
    lines = [f"constexpr std::array<std::uint32_t, {sum(len(r) for r in rows)}> {name}{{"]
    for row in rows:
        lines.append("    " + ", ".join(f"0x{p:08X}U" for p in row) + ",")
    lines.append("};")
    return "\n".join(lines)


def main():
    width, height, dark = pixels("black.bmp")
    assert pixels("red.bmp")[:2] == (width, height)
    lit = pixels("red.bmp")[2]
    text = f"""// SPDX-License-Identifier: MIT
// Written by assets/make_builtin_lamps.py from assets/black.bmp and assets/red.bmp.
#include "program/LampSource.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {{

constexpr int Side = {width};
// clang-format off
{array("Dark", dark)}
{array("Lit", lit)}
// clang-format on

}} // namespace

BmpCorner LampSource::BuiltIn(bool lit, int maxWidth, int maxHeight) {{
    const auto& all = lit ? Lit : Dark;
    BmpCorner corner;
    corner.width = std::max(0, std::min(Side, maxWidth));
    corner.height = std::max(0, std::min(Side, maxHeight));
    corner.pixels.reserve(static_cast<std::size_t>(corner.width) * static_cast<std::size_t>(corner.height));
    for (int y = 0; y < corner.height; ++y) {{
        for (int x = 0; x < corner.width; ++x) {{
            corner.pixels.push_back(all[(static_cast<std::size_t>(y) * Side) + static_cast<std::size_t>(x)]);
        }}
    }}
    return corner;
}}
"""
    (HERE.parent / "program" / "BuiltInLamps.cpp").write_text(text)


if __name__ == "__main__":
    main()
