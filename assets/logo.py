#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the about window's logo, assets/logo.bmp: 83x71 pixels, 24 bits per pixel.

Four lamps showing the bits 1 0 1 1 on a grey panel, with the digits beneath them.
The picture is committed; run this again only to change it (python3 assets/logo.py).
"""
import os
import struct

WIDTH, HEIGHT = 83, 71
PANEL = (192, 192, 192)
RIM = (64, 64, 64)
LIT = (230, 30, 30)
SHINE = (255, 200, 200)
DARK = (40, 40, 40)
INK = (0, 0, 128)
BITS = [1, 0, 1, 1]

# 3x5 digits, one string per row.
GLYPHS = {
    0: ["111", "101", "101", "101", "111"],
    1: ["010", "110", "010", "010", "111"],
}


def draw():
    pixels = [[PANEL for _ in range(WIDTH)] for _ in range(HEIGHT)]
    # Bevel: light top-left edge, dark bottom-right edge.
    for x in range(WIDTH):
        pixels[0][x] = (255, 255, 255)
        pixels[HEIGHT - 1][x] = (128, 128, 128)
    for y in range(HEIGHT):
        pixels[y][0] = (255, 255, 255)
        pixels[y][WIDTH - 1] = (128, 128, 128)

    radius = 8
    centre_y = 24
    for index, bit in enumerate(BITS):
        centre_x = 13 + index * 19
        for y in range(centre_y - radius - 1, centre_y + radius + 2):
            for x in range(centre_x - radius - 1, centre_x + radius + 2):
                d2 = (x - centre_x) ** 2 + (y - centre_y) ** 2
                if d2 <= radius * radius:
                    colour = LIT if bit else DARK
                    if bit and (x - centre_x + 3) ** 2 + (y - centre_y + 3) ** 2 <= 5:
                        colour = SHINE
                    pixels[y][x] = colour
                elif d2 <= (radius + 1) ** 2:
                    pixels[y][x] = RIM
        scale = 2
        left = centre_x - 3
        top = 44
        for row, line in enumerate(GLYPHS[bit]):
            for col, cell in enumerate(line):
                if cell == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            pixels[top + row * scale + dy][left + col * scale + dx] = INK
    return pixels


def write_bmp(path, pixels):
    row_size = (WIDTH * 3 + 3) // 4 * 4
    image_size = row_size * HEIGHT
    header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, image_size, 3780, 3780, 0, 0)
    body = bytearray()
    for y in range(HEIGHT - 1, -1, -1):
        for r, g, b in pixels[y]:
            body += bytes((b, g, r))
        body += b"\0" * (row_size - WIDTH * 3)
    with open(path, "wb") as out:
        out.write(header + info + body)


if __name__ == "__main__":
    write_bmp(os.path.join(os.path.dirname(os.path.abspath(__file__)), "logo.bmp"), draw())
