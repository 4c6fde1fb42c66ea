// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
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
