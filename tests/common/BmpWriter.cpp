// SPDX-License-Identifier: MIT
#include "tests/common/BmpWriter.h"

namespace {

// Builds BMP files in memory as byte strings, for tests that need well-formed or deliberately odd
// pictures. Headers come first, then the colour table or the three masks, then the rows, and the
// pixel offset in the headers counts on exactly that order. Numbers go out low byte first whatever
// the host's byte order. Callers supply pixels through a callback that takes y from the top of the
// picture, and no value they pass is checked, which is what lets malformed files be made.
void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFFU);
    out += static_cast<char>((value >> 8U) & 0xFFU);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFFU);
    Put16(out, value >> 16U);
}

// Rows fill whole groups of 32 bits, so the bit count is rounded up: 19 pixels of 24 bits are 456
// bits, giving 15 groups or 60 bytes, 3 of them padding.
int StrideOf(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

std::string Headers(int width, int height, int bits, std::size_t paletteSize, std::uint32_t compression) {
    const auto offset = static_cast<std::uint32_t>(14 + 40 + paletteSize * 4);
    // A top-down height arrives negative; its sign must go before the multiplication or the
    // unsigned size would be huge.
    const auto imageSize = static_cast<std::uint32_t>(StrideOf(width, bits)) *
                           static_cast<std::uint32_t>(height < 0 ? -height : height);
    std::string out = "BM";
    Put32(out, offset + imageSize);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, compression);
    // These 20 zero bytes complete the 40 promised above; with fewer, the pixel offset would point
    // too far.
    for (int i = 0; i < 5; ++i) {
        Put32(out, 0);
    }
    return out;
}

} // namespace

std::string MakeBmp(int width, int height, int bits, bool topDown,
                    const std::function<std::uint32_t(int, int)>& pixel,
                    const std::vector<std::uint32_t>& palette, std::uint32_t compression) {
    std::string out = Headers(width, topDown ? -height : height, bits, palette.size(), compression);
    for (const std::uint32_t colour : palette) {
        Put32(out, colour);
    }
    for (int row = 0; row < height; ++row) {
        // Bottom-up files store the last picture row first: with height 3, rows 0, 1, 2 ask for y
        // 2, 1, 0.
        const int y = topDown ? row : height - 1 - row;
        std::string line;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = pixel(x, y);
            if (bits == 8) {
                line += static_cast<char>(value);
            } else {
                // Blue, the low byte of 0xRRGGBB, is stored first.
                line += static_cast<char>(value & 0xFFU);
                line += static_cast<char>((value >> 8U) & 0xFFU);
                line += static_cast<char>((value >> 16U) & 0xFFU);
                if (bits == 32) {
                    line += '\0';
                }
            }
        }
        line.resize(static_cast<std::size_t>(StrideOf(width, bits)), '\0');
        out += line;
    }
    return out;
}

std::string BmpHeader(int width, int height) {
    return Headers(width, height, 24, 0, 0);
}

std::string SolidBmp(int width, int height, std::uint32_t colour) {
    return MakeBmp(width, height, 24, false, [colour](int, int) { return colour; });
}

std::string BitFieldsBmp(int width, int height, int bits, const std::array<std::uint32_t, 3>& masks,
                         const std::function<std::uint32_t(int, int)>& raw) {
    constexpr std::uint32_t CompressionBitFields = 3;
    // The three masks take the room of three colour table entries.
    std::string out = Headers(width, height, bits, masks.size(), CompressionBitFields);
    // The header size still says 40, so the masks lie outside it and pixels start at 54 + 12 = 66.
    for (const std::uint32_t mask : masks) {
        Put32(out, mask);
    }
    for (int row = 0; row < height; ++row) {
        std::string line;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = raw(x, height - 1 - row);
            if (bits == 16) {
                Put16(line, value & 0xFFFFU);
            } else {
                Put32(line, value);
            }
        }
        line.resize(static_cast<std::size_t>(StrideOf(width, bits)), '\0');
        out += line;
    }
    return out;
}

const std::vector<NamedBmp>& MalformedBmps() {
    const auto bright = [](int /*x*/, int /*y*/) { return 0xFFFFFFFFU; };
    // Built on the first call and kept, so the returned reference stays valid between tests. The
    // first file's index 2 passes a table holding only 0 and 1.
    static const std::vector<NamedBmp> files{
        {"ColourBeyondTheTable",
         MakeBmp(19, 19, 8, false, [](int /*x*/, int /*y*/) { return 2U; }, {0xFF0000U, 0x00FF00U})},
        {"MasksOfAllOnes", BitFieldsBmp(19, 19, 32, {0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU}, bright)},
        {"MasksOfZero", BitFieldsBmp(19, 19, 32, {0, 0, 0}, bright)},
        {"OverlappingMasks", BitFieldsBmp(19, 19, 32, {0xFF0000U, 0x00FFFF00U, 0xFFU}, bright)},
        {"MaskBeyondTheDepth", BitFieldsBmp(19, 19, 16, {0x7C00U, 0x03E0U, 0x1F0000U}, bright)},
        {"MaskWithAGap", BitFieldsBmp(19, 19, 16, {0x7C00U, 0x03E0U, 0x801FU}, bright)},
    };
    return files;
}

void PrintTo(const NamedBmp& file, std::ostream* out) {
    *out << file.name;
}
