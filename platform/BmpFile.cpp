// SPDX-License-Identifier: MIT
#include "platform/BmpFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/RegularFile.h"

namespace {

// Reads the top left corner of a BMP picture, from a file or from memory, into opaque 32-bit
// pixels with the top row first. Both entry points wrap their input in a Source and hand it to
// ReadCorner. That checks the header, the masks or colour table and the extent of the pixels, in
// this order, and then decodes just the rows wanted. A problem at any stage ends the reading with
// a result that names it.
constexpr std::uint32_t CompressionNone = 0;
constexpr std::uint32_t CompressionBitFields = 3;
// With both sides held to 65536 and at most 32 bits a pixel, stride times height is at most 2^34,
// well inside 64 bits.
constexpr std::int64_t MaxSide = 1 << 16;

// The low byte comes first whatever the machine's own order: the bytes 34 12 (hex) give 0x1234.
std::uint32_t U16(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8U);
}

std::uint32_t U32(const unsigned char* p) {
    return U16(p) | (U16(p + 2) << 16U);
}

// Reads two's complement without converting a value out of range: 0xFFFFFFFF becomes -0 - 1 = -1,
// and 0x80000000 becomes -2147483647 - 1.
std::int32_t I32(const unsigned char* p) {
    const std::uint32_t value = U32(p);
    return value <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())
               ? static_cast<std::int32_t>(value)
               : -static_cast<std::int32_t>(~value) - 1;
}

// One colour channel described by a bit mask: where it starts and how wide it is.
struct Channel {
    std::uint32_t mask = 0;
    unsigned shift = 0;
    unsigned bits = 0;

    explicit Channel(std::uint32_t m)
        : mask(m) {
        // The loop below looks for a set bit and would not end properly on a zero mask.
        if (mask == 0) {
            return;
        }
        while (((mask >> shift) & 1U) == 0) {
            ++shift;
        }
        // The bound stops a shift by 32, which is undefined, when the mask reaches the top bit.
        // For 0x03E0 the result is shift 5 and bits 5.
        while (shift + bits < 32 && ((mask >> (shift + bits)) & 1U) != 0) {
            ++bits;
        }
    }

    // The channel's value scaled to 0..255.
    [[nodiscard]] std::uint32_t Extract(std::uint32_t pixel) const {
        // An empty channel would make top zero and the division below fail.
        if (bits == 0) {
            return 0;
        }
        const std::uint32_t value = (pixel & mask) >> shift;
        const std::uint32_t top = (bits >= 32 ? 0xFFFFFFFFU : (1U << bits) - 1U);
        // Adding half of top rounds to the nearest: with five bits, 16 gives (4080 + 15) / 31 =
        // 132 and 31 gives 255. The product needs 64 bits when the channel is wide.
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(value) * 255U + top / 2) / top);
    }
};

std::string Hex(std::uint32_t value) {
    // Room for 0x, eight digits and the closing NUL.
    std::array<char, 11> text{};
    std::snprintf(text.data(), text.size(), "%#x", value);
    return text.data();
}

// What is wrong with the masks of red, green and blue for pixels of that many bits, or nothing.
// Each must be one run of bits inside the pixel, apart from the others' bits: a colour would
// otherwise come out black, or spill into its neighbours.
FileProblem MaskProblem(const std::array<std::uint32_t, 3>& masks, std::uint32_t bitsPerPixel) {
    using namespace FileProblems;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const std::uint32_t mask = masks.at(i);
        // Zero has to be ruled out first: it has 32 trailing zeros, and the shift for the gap test
        // would be undefined.
        if (mask == 0) {
            return {MaskZero.at(i), {}};
        }
        if (bitsPerPixel < 32 && (mask >> bitsPerPixel) != 0) {
            return {MaskTooWide.at(i), {Hex(mask), std::to_string(bitsPerPixel)}};
        }
        // Moved down to bit 0, an unbroken run shares no bit with itself plus one: 0x1F & 0x20 is
        // 0, but 0x05 & 0x06 is 4, which shows a gap.
        const std::uint32_t run = mask >> static_cast<unsigned>(std::countr_zero(mask));
        if ((run & (run + 1U)) != 0) {
            return {MaskGap.at(i), {Hex(mask)}};
        }
        // Looking only at earlier masks meets each pair once; the pairs (1,0), (2,0) and (2,1)
        // give the indexes 0, 1 and 2.
        for (std::size_t j = 0; j < i; ++j) {
            if ((masks.at(j) & mask) != 0) {
                return {MasksOverlap.at(i + j - 1), {}}; // red and green, red and blue, green and blue
            }
        }
    }
    return {};
}

BmpReadResult Fail(std::string_view message, std::vector<std::string> values = {}) {
    BmpReadResult result;
    result.problem = {message, std::move(values)};
    return result;
}

BmpReadResult Fail(FileProblem problem) {
    BmpReadResult result;
    result.problem = std::move(problem);
    return result;
}

// Each part must already lie in 0..255, or it would spill into the next one.
std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return 0xFF000000U | (red << 16U) | (green << 8U) | blue;
}

// The file, with its first block read at once: a lamp picture is read whole by
// one call, and only a large file costs more calls, one for each row wanted.
// Bytes already in memory are read in place.
class Source {
public:
    explicit Source(const std::string& path)
        : m_file(std::in_place, path) {
        if (!m_file->IsOpen()) {
            return;
        }
        m_size = m_file->Size();
        m_head.resize(static_cast<std::size_t>(std::min<std::int64_t>(m_size, HeadSize)));
        // Cut to what was really read, so that bytes which never arrived are not served as data.
        // The view is taken after this, since resizing can move the storage.
        m_head.resize(m_file->ReadAt(0, m_head.data(), m_head.size()));
        m_bytes = m_head;
    }

    explicit Source(std::span<const unsigned char> bytes)
        : m_bytes(bytes)
        , m_size(static_cast<std::int64_t>(bytes.size())) {}

    [[nodiscard]] const FileProblem& Error() const { return m_file ? m_file->Error() : NoError; }
    // Bytes in memory have no file behind them and count as open.
    [[nodiscard]] bool Open() const { return !m_file || m_file->IsOpen(); }
    [[nodiscard]] std::int64_t Size() const { return m_size; }

    // Gives the whole range or false. A range that runs past the first block is read entirely from
    // the file, not pieced together from both.
    bool Read(std::int64_t offset, std::size_t count, unsigned char* out) {
        if (offset < 0 || offset + static_cast<std::int64_t>(count) > m_size) {
            return false;
        }
        if (offset + static_cast<std::int64_t>(count) <= static_cast<std::int64_t>(m_bytes.size())) {
            std::copy_n(m_bytes.begin() + offset, count, out);
            return true;
        }
        return m_file && m_file->ReadAt(offset, out, count) == count;
    }

private:
    static constexpr std::int64_t HeadSize = std::int64_t{64} * 1024;
    static inline const FileProblem NoError;

    std::optional<RegularFile> m_file;
    std::vector<unsigned char> m_head;
    // For a file this looks into m_head, which must therefore stay unchanged once the constructor
    // is done.
    std::span<const unsigned char> m_bytes;
    std::int64_t m_size = 0;
};

BmpReadResult ReadCorner(Source& file, int maxWidth, int maxHeight) {
    const std::int64_t fileSize = file.Size();

    // Room for the file header and the longest info header accepted, 124 bytes. The size check
    // below must come before the rest is read into it.
    std::array<unsigned char, 14 + 124> header{};
    if (!file.Read(0, 14 + 4, header.data()) || header[0] != 'B' || header[1] != 'M') {
        return Fail(FileProblems::NotBmp);
    }
    const std::uint32_t pixelOffset = U32(&header[10]);
    const std::uint32_t infoSize = U32(&header[14]);
    if (infoSize != 12 && (infoSize < 40 || infoSize > 124)) {
        return Fail(FileProblems::UnknownHeader, {std::to_string(infoSize)});
    }
    // The four bytes of the size field are already in, so the rest starts at 18.
    if (!file.Read(18, infoSize - 4, &header[18])) {
        return Fail(FileProblems::HeaderCut);
    }
    const unsigned char* info = &header[14];
    const bool core = infoSize == 12;
    // The 12-byte header holds unsigned 16-bit sides, the longer ones signed 32-bit. In 64 bits
    // even the lowest height can be negated.
    const std::int64_t width = core ? std::int64_t{U16(info + 4)} : std::int64_t{I32(info + 4)};
    const std::int64_t signedHeight = core ? std::int64_t{U16(info + 6)} : std::int64_t{I32(info + 8)};
    const std::uint32_t bitsPerPixel = core ? U16(info + 10) : U16(info + 14);
    const std::uint32_t compression = core ? CompressionNone : U32(info + 16);
    const bool topDown = signedHeight < 0;
    const std::int64_t height = topDown ? -signedHeight : signedHeight;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) {
        return Fail(FileProblems::SizeOutOfRange, {std::to_string(width), std::to_string(height)});
    }

    std::array<Channel, 3> channels{Channel(0), Channel(0), Channel(0)}; // red, green, blue
    if (compression == CompressionBitFields && (bitsPerPixel == 16 || bitsPerPixel == 32)) {
        std::array<unsigned char, 12> masks{};
        // From 52 bytes on (40 + 12) the header contains the masks itself; a shorter one has them
        // right behind it.
        if (infoSize >= 52) {
            std::copy_n(info + 40, 12, masks.begin());
        } else {
            if (!file.Read(14 + std::int64_t{infoSize}, 12, masks.data())) {
                return Fail(FileProblems::MasksCut);
            }
        }
        const std::array<std::uint32_t, 3> rgb{U32(&masks[0]), U32(&masks[4]), U32(&masks[8])};
        if (FileProblem problem = MaskProblem(rgb, bitsPerPixel); !problem.Empty()) {
            return Fail(std::move(problem));
        }
        channels = {Channel(rgb[0]), Channel(rgb[1]), Channel(rgb[2])};
    } else if (compression != CompressionNone) {
        return Fail(FileProblems::Compressed);
    } else if (bitsPerPixel == 16) {
        channels = {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
    } else if (bitsPerPixel == 32) {
        channels = {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
    }

    std::vector<std::uint32_t> palette;
    if (bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8) {
        const std::uint32_t used = core ? 0 : U32(info + 32);
        const std::size_t entrySize = core ? 3 : 4;
        // Writers that leave the count out mostly write the whole table; a short one ends where the pixels
        // begin.
        const std::int64_t room = (static_cast<std::int64_t>(pixelOffset) - 14 - infoSize) / 4;
        // A missing or excessive count means the full table, so at most 256 entries are allocated.
        std::uint32_t count = used == 0 || used > (1U << bitsPerPixel) ? 1U << bitsPerPixel : used;
        // With a 40-byte header and pixels at offset 118, room is (118 - 14 - 40) / 4 = 16, and an
        // 8-bit picture gets 16 entries instead of 256.
        if (!core && room > 0 && room < count) {
            count = static_cast<std::uint32_t>(room);
        }
        std::vector<unsigned char> entries(count * entrySize);
        if (!file.Read(14 + std::int64_t{infoSize}, entries.size(), entries.data())) {
            return Fail(FileProblems::TableCut);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned char* e = &entries[i * entrySize];
            palette.push_back(Rgb(e[2], e[1], e[0]));
        }
    } else if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) {
        return Fail(FileProblems::Depth, {std::to_string(bitsPerPixel)});
    }

    // Rows are padded to whole groups of four bytes: five pixels of 24 bits need 15 bytes and take
    // (120 + 31) / 32 * 4 = 16.
    const std::int64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    // The whole picture has to be there, even if only a small corner is wanted.
    if (static_cast<std::int64_t>(pixelOffset) + stride * height > fileSize) {
        return Fail(FileProblems::PixelsCut);
    }

    BmpReadResult result;
    BmpCorner& corner = result.corner;
    // A negative limit counts as zero and gives an empty corner, not a failure.
    corner.width = static_cast<int>(std::min<std::int64_t>(width, std::max(maxWidth, 0)));
    corner.height = static_cast<int>(std::min<std::int64_t>(height, std::max(maxHeight, 0)));
    corner.pixels.reserve(static_cast<std::size_t>(corner.width) * static_cast<std::size_t>(corner.height));
    // Only the bytes of the wanted columns, without the padding: ten 1-bit pixels need (10 + 7) /
    // 8 = 2.
    const std::int64_t rowBytes = (corner.width * static_cast<std::int64_t>(bitsPerPixel) + 7) / 8;
    std::vector<unsigned char> row(static_cast<std::size_t>(rowBytes));
    for (int y = 0; y < corner.height; ++y) {
        // Rows are normally stored from the bottom up, so row 0 is the last one stored. This
        // counts from the full height; the corner's height would pick the wrong rows.
        const std::int64_t stored = topDown ? y : height - 1 - y;
        if (!file.Read(pixelOffset + stored * stride, row.size(), row.data())) {
            return Fail(FileProblems::PixelsUnread);
        }
        for (int x = 0; x < corner.width; ++x) {
            std::uint32_t pixel = 0;
            const auto ux = static_cast<std::size_t>(x);
            switch (bitsPerPixel) {
            case 1:
            case 4:
            case 8: {
                const std::size_t bit = ux * bitsPerPixel;
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0, both in byte 0.
                const unsigned value =
                    (row[bit / 8] >> (8 - bitsPerPixel - bit % 8)) & ((1U << bitsPerPixel) - 1U);
                // The table may be shorter than the depth allows, so a pixel can point past its
                // end.
                if (value >= palette.size()) {
                    return Fail(FileProblems::BeyondTable,
                                {std::to_string(x), std::to_string(y), std::to_string(value),
                                 std::to_string(palette.size())});
                }
                pixel = palette[value];
                break;
            }
            case 16:
            case 32: {
                const unsigned char* p = &row[ux * bitsPerPixel / 8];
                const std::uint32_t raw = bitsPerPixel == 16 ? U16(p) : U32(p);
                pixel = Rgb(channels[0].Extract(raw), channels[1].Extract(raw), channels[2].Extract(raw));
                break;
            }
            default: { // 24
                const unsigned char* p = &row[ux * 3];
                // The file stores blue, green, red.
                pixel = Rgb(p[2], p[1], p[0]);
                break;
            }
            }
            corner.pixels.push_back(pixel);
        }
    }
    result.ok = true;
    return result;
}

} // namespace

BmpReadResult ReadBmpCorner(const std::string& path, int maxWidth, int maxHeight) {
    Source file(path);
    // Asked first, so that a file that did not open reports its own problem and not that it is no
    // BMP.
    if (!file.Open()) {
        return Fail(file.Error());
    }
    return ReadCorner(file, maxWidth, maxHeight);
}

// The bytes are viewed, not copied, and need to last only for this call; the result has pixels of
// its own.
BmpReadResult ReadBmpCorner(std::span<const unsigned char> bytes, int maxWidth, int maxHeight) {
    Source file(bytes);
    return ReadCorner(file, maxWidth, maxHeight);
}
