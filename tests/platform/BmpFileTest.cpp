// SPDX-License-Identifier: MIT
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "platform/BmpFile.h"
#include "tests/common/BmpWriter.h"
#include "tests/common/TempFolder.h"

namespace {

// Checks ReadBmpCorner, which reads at most a given width and height from the top left of a BMP,
// either from a path or from bytes in memory. The tests build a picture, write it to a temporary
// folder, read it back and compare size, pixels and error text. Good pictures mostly get their
// colours from Pattern, which puts the column in red and the row in green, so pixel 6,4 is
// 0x3C2833 and a swapped, shifted or flipped read shows. Bad input has to give ok false, a reason
// and no pixels, and things that are not regular files have to be refused without waiting.
std::uint32_t Pattern(int x, int y) {
    return (static_cast<std::uint32_t>(x * 10) << 16U) | (static_cast<std::uint32_t>(y * 10) << 8U) | 0x33U;
}

// Pixels lie row by row from the top, so 6,4 in a corner 7 wide is index 34, the last of 35. An
// index past the end throws instead of reading beyond the vector. The top byte is masked off, so
// these tests say nothing about it.
std::uint32_t At(const BmpCorner& corner, int x, int y) {
    const int index = y * corner.width + x;
    return corner.pixels.at(static_cast<std::size_t>(index)) & 0xFFFFFFU;
}

// One way of storing the same picture. BMP rows run from the bottom up unless the file says
// otherwise, and the reader has to return the top row first in both cases.
struct Layout {
    int bits;
    bool topDown;
};

class BmpLayoutTest : public ::testing::TestWithParam<Layout> {};

TEST_P(BmpLayoutTest, ReadsTheTopLeftCornerTheRightWayUp) {
    // The sizes are chosen to be uneven: at 24 bits a row of 7 pixels takes 21 bytes and is padded
    // to 24, so a reader that forgets the padding drifts from the second row on.
    const Layout layout = GetParam();
    TempFolder folder;
    const auto path = folder.Write("lamp.bmp", MakeBmp(7, 5, layout.bits, layout.topDown, Pattern));
    const BmpReadResult read = ReadBmpCorner(path.string(), 4, 3);
    ASSERT_TRUE(read.ok) << read.Error();
    EXPECT_EQ(read.corner.width, 4);
    EXPECT_EQ(read.corner.height, 3);
    // Asserted before the loop, since At throws for an index that a shorter vector does not have.
    ASSERT_EQ(read.corner.pixels.size(), 12U);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(At(read.corner, x, y), Pattern(x, y)) << x << "," << y;
        }
    }
    // A box larger than the picture gets the whole picture.
    const BmpReadResult whole = ReadBmpCorner(path.string(), 25, 25);
    ASSERT_TRUE(whole.ok);
    EXPECT_EQ(whole.corner.width, 7);
    EXPECT_EQ(whole.corner.height, 5);
    EXPECT_EQ(At(whole.corner, 6, 4), Pattern(6, 4));
}

// The page keeps its lamp files' bytes: they read as the file on disk does.
TEST_P(BmpLayoutTest, BytesInMemoryReadAsTheirFile) {
    const Layout layout = GetParam();
    const std::string bytes = MakeBmp(7, 5, layout.bits, layout.topDown, Pattern);
    TempFolder folder;
    const auto path = folder.Write("lamp.bmp", bytes);
    // The copy to unsigned char selects the overload that reads bytes; a std::string would be
    // taken as a path.
    const std::vector<unsigned char> kept(bytes.begin(), bytes.end());
    // With a picture of 7 by 5, a side of 3 cuts both directions and a side of 25 cuts neither.
    for (const int side : {3, 25}) {
        const BmpReadResult file = ReadBmpCorner(path.string(), side, side);
        const BmpReadResult memory = ReadBmpCorner(kept, side, side);
        ASSERT_TRUE(memory.ok) << memory.Error();
        EXPECT_EQ(memory.corner.width, file.corner.width);
        EXPECT_EQ(memory.corner.height, file.corner.height);
        EXPECT_EQ(memory.corner.pixels, file.corner.pixels);
    }
}

INSTANTIATE_TEST_SUITE_P(Bmp, BmpLayoutTest,
                         ::testing::Values(Layout{24, false}, Layout{24, true}, Layout{32, false}));

TEST(BmpFileTest, ReadsPaletteColours) {
    TempFolder folder;
    // At 8 bits the pixels are indexes into the colour table. The function gives (x + y) % 2, a
    // chequerboard: 0,0 and 1,1 take the first colour and 1,0 the second. Rows of 3 bytes are
    // padded to 4, so checking 1,1 also covers the step to the next row.
    const auto path =
        folder.Write("grey.bmp", MakeBmp(3, 2, 8, false,
                                         [](int x, int y) { return static_cast<std::uint32_t>((x + y) % 2); },
                                         {0xC0C0C0U, 0x102030U}));
    const BmpReadResult read = ReadBmpCorner(path.string(), 3, 2);
    ASSERT_TRUE(read.ok) << read.Error();
    EXPECT_EQ(At(read.corner, 0, 0), 0xC0C0C0U);
    EXPECT_EQ(At(read.corner, 1, 0), 0x102030U);
    EXPECT_EQ(At(read.corner, 1, 1), 0xC0C0C0U);
}

// A valid picture of 4096x4096 pixels: only its corner is read.
TEST(BmpFileTest, AHugePictureCostsOnlyItsCorner) {
    TempFolder folder;
    const int side = 4096;
    // Three bytes a pixel give 12288 bytes a row, already a multiple of four, so no padding is
    // needed.
    const int stride = side * 3;
    const std::string header = BmpHeader(side, side);
    const auto path = folder.Write("huge.bmp", header);
    {
        // The pixels stay a hole in the file: zeros, black.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Seeks to the last byte of the picture, 54 bytes of headers plus 12288 * 4096 bytes of
        // pixels less one, and writes it, which stretches the file to its full length. Opening for
        // reading as well as writing keeps the header already there; writing alone would empty the
        // file.
        file.seekp(54 + static_cast<std::streamoff>(stride) * side - 1);
        file.put('\0');
    }
    // The stream is out of scope by now, so its byte has been flushed and the file has the length
    // its header promises.
    const BmpReadResult read = ReadBmpCorner(path.string(), 25, 25);
    ASSERT_TRUE(read.ok) << read.Error();
    EXPECT_EQ(read.corner.width, 25);
    EXPECT_EQ(read.corner.height, 25);
    EXPECT_EQ(read.corner.pixels.size(), 625U);
    EXPECT_EQ(At(read.corner, 24, 24), 0U);
}

// Instantiated twice below, with files that are cut or of an unsupported kind, and with the
// malformed ones from MalformedBmps.
class BmpBadFileTest : public ::testing::TestWithParam<NamedBmp> {};

TEST_P(BmpBadFileTest, SaysWhyAndReadsNothing) {
    TempFolder folder;
    const auto path = folder.Write("bad.bmp", GetParam().bytes);
    const BmpReadResult read = ReadBmpCorner(path.string(), 25, 25);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.Error().empty());
    EXPECT_TRUE(read.corner.pixels.empty());
    // The same bytes go through the overload for memory, which has to refuse them just as the path
    // overload does.
    const std::vector<unsigned char> kept(GetParam().bytes.begin(), GetParam().bytes.end());
    const BmpReadResult memory = ReadBmpCorner(kept, 25, 25);
    EXPECT_FALSE(memory.ok);
    EXPECT_FALSE(memory.Error().empty());
    EXPECT_TRUE(memory.corner.pixels.empty());
}

// A valid picture to cut pieces from. Its first 30 bytes end inside the headers, and leaving off
// the last 5 cuts into the pixels.
const std::string Good = MakeBmp(4, 4, 24, false, Pattern);

// Shared by both instantiations. GoogleTest accepts just letters, digits and underscores here, and
// wants each name once within an instantiation.
std::string NameOf(const ::testing::TestParamInfo<NamedBmp>& info) {
    return info.param.name;
}

// Each row should fail for its own reason: the compressed picture, for example, carries a full
// table of 256 colours, so a short table can't be what stops it.
INSTANTIATE_TEST_SUITE_P(
    Bmp, BmpBadFileTest,
    ::testing::Values(
        NamedBmp{"Empty", ""}, NamedBmp{"NotABmp", "GIF89a and more bytes than a header needs....."},
        NamedBmp{"HeaderCut", Good.substr(0, 30)}, NamedBmp{"PixelsCut", Good.substr(0, Good.size() - 5)},
        NamedBmp{"Compressed", MakeBmp(4, 4, 8, false, Pattern, std::vector<std::uint32_t>(256), 1)},
        NamedBmp{"ZeroWidth", MakeBmp(0, 4, 24, false, Pattern)},
        NamedBmp{"TwoBitsPerPixel", MakeBmp(4, 4, 2, false, Pattern)}),
    NameOf);

// Files that would read as a black picture, or as colours spilt into the wrong channels.
INSTANTIATE_TEST_SUITE_P(Malformed, BmpBadFileTest, ::testing::ValuesIn(MalformedBmps()), NameOf);

TEST(BmpFileTest, SaysWhatIsWrongWithAMalformedFile) {
    // Keyed by the names that MalformedBmps gives. The lookup below throws for a name not listed,
    // so a new malformed file needs its reason added here. The mask 0x801f, for instance, has bits
    // 0 to 4 and bit 15 set, hence the gap, and 0x1f0000 starts at bit 16, just past a pixel of 16
    // bits.
    const std::map<std::string, std::string> reasons{
        {"ColourBeyondTheTable", "the pixel at 0,0 uses colour 2, beyond the colour table's 2 colours"},
        {"MasksOfAllOnes", "the red and green masks overlap"},
        {"MasksOfZero", "the red mask is zero"},
        {"OverlappingMasks", "the red and green masks overlap"},
        {"MaskBeyondTheDepth", "the blue mask 0x1f0000 reaches past the 16 bits of a pixel"},
        {"MaskWithAGap", "the blue mask 0x801f is not one run of bits"},
    };
    TempFolder folder;
    for (const NamedBmp& file : MalformedBmps()) {
        const BmpReadResult read = ReadBmpCorner(folder.Write("bad.bmp", file.bytes).string(), 25, 25);
        EXPECT_EQ(read.Error(), reasons.at(file.name)) << file.name;
    }
}

// The masks place each colour anywhere in a pixel, at any width; each comes out as 0 to 255.
struct BitFieldsRow {
    const char* name;
    int bits;
    std::array<std::uint32_t, 3> masks; // red, green, blue
    // The stored pixel value, the same for each pixel of the picture; colour is what it should
    // become, with red in the highest of the three bytes.
    std::uint32_t raw;
    std::uint32_t colour;
};

void PrintTo(const BitFieldsRow& row, std::ostream* out) {
    *out << row.name;
}

class BmpBitFieldsTest : public ::testing::TestWithParam<BitFieldsRow> {};

TEST_P(BmpBitFieldsTest, ReadsTheColoursTheMasksDescribe) {
    const BitFieldsRow& row = GetParam();
    TempFolder folder;
    const auto path =
        folder.Write("lamp.bmp", BitFieldsBmp(3, 2, row.bits, row.masks,
                                              [&row](int /*x*/, int /*y*/) { return row.raw; }));
    const BmpReadResult read = ReadBmpCorner(path.string(), 25, 25);
    ASSERT_TRUE(read.ok) << read.Error();
    ASSERT_EQ(read.corner.pixels.size(), 6U);
    // The last pixel of the second row is checked, so the row length has to be right too: at 16
    // bits, 3 pixels take 6 bytes and are padded to 8.
    EXPECT_EQ(At(read.corner, 2, 1), row.colour);
}

// Narrow channels are stretched so that their largest value becomes 255. In Rgb565 red is 16 of
// 31, which gives 132 or 0x84, green 32 of 63 gives 0x82 and blue 8 of 31 gives 0x42. Wide ones
// shrink: 0x200 of 0x3FF becomes 0x80. BlueGreenRed keeps red in the lowest byte, so 0x332211
// turns into 0x112233.
const BitFieldsRow BitFieldsRows[] = {
    {"Rgb565", 16, {0xF800U, 0x07E0U, 0x001FU}, (16U << 11U) | (32U << 5U) | 8U, 0x848242U},
    {"Rgb555White", 16, {0x7C00U, 0x03E0U, 0x001FU}, 0x7FFFU, 0xFFFFFFU},
    {"BlueGreenRed", 32, {0x0000FFU, 0x00FF00U, 0xFF0000U}, 0x00332211U, 0x112233U},
    {"TenBitsEach", 32, {0x3FF00000U, 0x000FFC00U, 0x000003FFU}, (0x3FFU << 20U) | 0x200U, 0xFF0080U},
};

INSTANTIATE_TEST_SUITE_P(Bmp, BmpBitFieldsTest, ::testing::ValuesIn(BitFieldsRows),
                         [](const ::testing::TestParamInfo<BitFieldsRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(BmpFileTest, AMissingFileIsNoPicture) {
    TempFolder folder;
    const BmpReadResult read = ReadBmpCorner((folder.Path() / "red.bmp").string(), 25, 25);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.Error().empty());
}

// Something other than a file under a lamp file's name, made in folder; gives its path.
struct NotAFile {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to. The path returned need
    // not lie inside the folder, as the Windows device shows.
    std::string (*make)(const TempFolder& folder);
};

void PrintTo(const NotAFile& notAFile, std::ostream* out) {
    *out << notAFile.name;
}

class BmpNotAFileTest : public ::testing::TestWithParam<NotAFile> {};

// Refused at once: a read that waits instead fails by the test's time limit (tests/platform/CMakeLists.txt).
TEST_P(BmpNotAFileTest, IsRefusedWithoutWaiting) {
    TempFolder folder;
    const BmpReadResult read = ReadBmpCorner(GetParam().make(folder), 25, 25);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.Error(), "not a regular file");
    EXPECT_TRUE(read.corner.pixels.empty());
}

std::string FolderNamedRed(const TempFolder& folder) {
    std::filesystem::create_directory(folder.Path() / "red.bmp");
    return (folder.Path() / "red.bmp").string();
}

#ifdef _WIN32
const NotAFile NotFiles[] = {
    {"Folder", FolderNamedRed},
    {"Device", [](const TempFolder& /*folder*/) { return std::string(R"(\\.\NUL)"); }},
};
#else
const NotAFile NotFiles[] = {
    {"Folder", FolderNamedRed},
#ifndef __EMSCRIPTEN__
    // Opening a named pipe for reading waits for a writer, and none comes. The runtime's file system
    // under node makes a plain file of one, and a page's holds none.
    {"NamedPipeWithoutWriter",
     [](const TempFolder& folder) {
         // The owner may read and write the pipe, so a refusal comes from what it is and not from
         // its permissions.
         const auto path = folder.Path() / "red.bmp";
         // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
         // function that returns a string.
         EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
         return path.string();
     }},
#endif
    // What counts is what the name leads to: a device gives bytes for ever.
    {"LinkToADevice",
     [](const TempFolder& folder) {
         const auto path = folder.Path() / "red.bmp";
         // The link's own name looks like a lamp file; a reader that followed it and read to the
         // end would not finish.
         std::filesystem::create_symlink("/dev/zero", path);
         return path.string();
     }},
};
#endif

INSTANTIATE_TEST_SUITE_P(Bmp, BmpNotAFileTest, ::testing::ValuesIn(NotFiles),
                         [](const ::testing::TestParamInfo<NotAFile>& info) {
                             return std::string(info.param.name);
                         });

#ifdef _WIN32
// A named pipe whose server waits for a client that would then wait for data that never comes.
TEST(BmpFileTest, ANamedPipeIsRefusedWithoutWaiting) {
    // The process id keeps test processes that run at the same time from using the same pipe name.
    const std::string name = R"(\\.\pipe\tavolin-lamp-)" + std::to_string(::GetCurrentProcessId());
    // Outbound means that the server writes and the client reads, and nothing here writes. The
    // pipe allows a single instance.
    const HANDLE server = ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                             1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const BmpReadResult read = ReadBmpCorner(name, 25, 25);
    ::CloseHandle(server);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.Error(), "not a regular file");
}
#endif

} // namespace
