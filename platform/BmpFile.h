// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/FileProblem.h"

// The top-left corner of a BMP file's picture, as a picture box shows it
// without scaling. Only the rows of that corner are read from disk, so a huge
// file costs no more time or memory than a small one.
struct BmpCorner {
    int width = 0;  // at most the asked width, less when the picture is narrower
    int height = 0; // likewise
    // width * height pixels, top row first, each 0xFFRRGGBB.
    std::vector<std::uint32_t> pixels;
};

struct BmpReadResult {
    bool ok = false;
    FileProblem problem; // why not, for one line of diagnostics
    BmpCorner corner;

    [[nodiscard]] std::string Error() const { return problem.English(); }
};

// Reads at most maxWidth x maxHeight pixels from the top-left corner of the
// uncompressed BMP at path (in UTF-8) (1, 4, 8, 16, 24 or 32 bits per pixel, bottom-up or
// top-down). A missing, truncated, compressed or otherwise unreadable file
// gives ok == false and the reason; it never throws. So does one that cannot be
// shown as it claims: a pixel of the corner whose colour lies beyond the colour
// table, or colour masks that are zero, overlap, reach past a pixel's bits or
// are not one run of bits.
BmpReadResult ReadBmpCorner(const std::string& path, int maxWidth, int maxHeight);
// The same for a BMP file's bytes already in memory.
BmpReadResult ReadBmpCorner(std::span<const unsigned char> bytes, int maxWidth, int maxHeight);
