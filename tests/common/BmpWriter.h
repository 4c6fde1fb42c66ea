// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The bytes of a BMP file with a 40-byte header. pixel(x, y) gives 0xRRGGBB, or
// the palette index at 8 bits per pixel; a height stored negative is top-down.
std::string MakeBmp(int width, int height, int bits, bool topDown,
                    const std::function<std::uint32_t(int, int)>& pixel,
                    const std::vector<std::uint32_t>& palette = {}, std::uint32_t compression = 0);

// Only the 54 bytes of headers of a 24-bit bottom-up BMP, whatever size it claims.
std::string BmpHeader(int width, int height);

// A 24-bit BMP of one colour (0xRRGGBB).
std::string SolidBmp(int width, int height, std::uint32_t colour);

// The bytes of a BMP file of 16 or 32 bits per pixel whose colours the three masks (red, green,
// blue) describe, written after the 40-byte header; raw(x, y) gives a pixel's stored value.
std::string BitFieldsBmp(int width, int height, int bits, const std::array<std::uint32_t, 3>& masks,
                         const std::function<std::uint32_t(int, int)>& raw);

// Lamp files that claim a picture but cannot be shown as one: a pixel's colour beyond the colour
// table, colour masks of all ones, of zero, that overlap, that reach past the bits of a pixel, or
// that are not one run of bits. Named for test rows.
struct NamedBmp {
    const char* name;
    std::string bytes;
};
const std::vector<NamedBmp>& MalformedBmps();
// Names the row in a test's output.
void PrintTo(const NamedBmp& file, std::ostream* out);
