#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes assets/tavolin.ico, the Windows program's icon, from packaging/icons/tavolin-*.png.

An ICO file may hold PNG pictures as they are, so the icon carries exactly the
pictures of the desktop icon. The icon is committed; run this again only when
those pictures change (python3 assets/make_ico.py).
"""
import os
import struct

SIZES = [16, 32, 48, 64, 128, 256]
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    images = []
    for size in SIZES:
        with open(os.path.join(ROOT, "packaging", "icons", f"tavolin-{size}.png"), "rb") as png:
            images.append((size, png.read()))
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for size, data in images:
        # A width or height of 256 is written as 0; 32 bits per pixel, one colour plane.
        side = 0 if size == 256 else size
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(os.path.join(ROOT, "assets", "tavolin.ico"), "wb") as ico:
        ico.write(header + entries + b"".join(data for _, data in images))


if __name__ == "__main__":
    main()
