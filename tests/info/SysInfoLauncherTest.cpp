// SPDX-License-Identifier: MIT
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "info/SysInfoError.h"
#include "info/SysInfoLauncher.h"
#include "platform/Registry.h"
#include "tests/common/FakeServices.h"

namespace {

// Drives SysInfoLauncher with fakes in place of the registry, the launcher, the file test and the
// message box. A case first fills the fakes, then makes one call, then compares what the fakes
// recorded: keys opened, programs started, messages shown. StartSysInfo is checked over the two
// places a tool can be named, a path stored under ToolKey and a folder stored under FolderKey;
// GetKeyValue is checked over types and lengths of stored values. The launcher object is built
// before the fakes are filled, so the tests rely on it seeing later changes to them.
const std::string ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
const std::string FolderKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";
const std::string ToolPath = R"(C:\Program Files\Common Files\Microsoft Shared\MSInfo\msinfo32.exe)";
const std::string Folder = R"(C:\Program Files\Common Files\Microsoft Shared\MSInfo)";

// Holds what both parameterised suites share. It does not derive from ::testing::Test, because
// TestWithParam already does, and a second Test base would make the suites ambiguous.
class SysInfoFixture {
protected:
    FakeRegistry registry;
    FakeLauncher launcher;
    FakeFiles files;
    FakeMessages messages;
    // Declared after the four fakes because members are built in the order of their declaration,
    // and this one is built from them.
    SysInfoLauncher sysInfo{registry, launcher, files, messages};

    // Checks that no handle is left open, that closes match opens in number, and that each
    // recorded open asked for read access. A case that opened no key passes too, with both counts
    // at zero.
    void ExpectEveryKeyClosed() const {
        EXPECT_TRUE(registry.open.empty());
        EXPECT_EQ(registry.opens, registry.closes);
        for (const std::uint32_t access : registry.accesses) {
            EXPECT_EQ(access, Registry::KeyRead);
        }
    }
};

// ---- StartSysInfo over every way through the two places ----

struct StartCase {
    // The defaults describe a machine with neither place filled in and a launcher that works, so a
    // row names just what differs from that. The first four settings after the name prepare the
    // fakes; the last three members are expectations.
    std::string name;
    std::optional<StoredValue> toolPath{};   // "PATH" under the tool's key; the key is absent when unset
    bool toolKeyWithoutValue = false;        // the tool's key is there, its value is not
    std::optional<StoredValue> toolFolder{}; // "MSINFO" under the folder key
    bool toolFileThere = false;              // folder + "\MSINFO32.EXE" exists
    bool starts = true;                      // whether the launcher manages to start what it is given
    std::vector<std::string> started{};      // what the launcher was asked to start
    std::vector<std::string> asked;          // the keys opened, in order
    int messages = 0;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of StartCase.
// Failures then show the case's name instead of its bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StartSysInfoTest : public SysInfoFixture, public ::testing::TestWithParam<StartCase> {};

TEST_P(StartSysInfoTest, StartsTheToolOrShowsTheMessageOnce) {
    const StartCase& c = GetParam();
    // Subscripting creates the key along with the value, so an unset toolPath has to skip the line
    // entirely for the key to stay absent.
    if (c.toolPath) {
        registry.keys[ToolKey]["PATH"] = *c.toolPath;
    }
    if (c.toolKeyWithoutValue) {
        // The bare subscript is the whole step: it creates the key and puts no value in it.
        registry.keys[ToolKey];
    }
    if (c.toolFolder) {
        registry.keys[FolderKey]["MSINFO"] = *c.toolFolder;
    }
    if (c.toolFileThere) {
        files.existing.insert(Folder + "\\MSINFO32.EXE");
    }
    launcher.starts = c.starts;

    sysInfo.StartSysInfo();

    EXPECT_EQ(launcher.started, c.started);
    // The order of the keys is part of the check: the second place may be asked just when the
    // first yielded nothing, so a hit in the first leaves ToolKey alone in the list.
    EXPECT_EQ(registry.asked, c.asked);
    // The count is asserted first because the loop below would pass on an empty list, and so would
    // not notice a message that was never shown.
    ASSERT_EQ(messages.shown.size(), static_cast<std::size_t>(c.messages));
    for (const std::string& text : messages.shown) {
        EXPECT_EQ(text, "System Information Is Unavailable At This Time");
    }
    ExpectEveryKeyClosed();
}

// As many characters as the buffer holds, with no NUL among them. Stored raw it fills the buffer
// and leaves no terminator; passed through Text, which adds one, it is a byte too long. The two
// give different outcomes in the rows below.
const std::string Full(SysInfoLauncher::BufferSize, 'x');

// The rows separate three kinds of failure in the first place. A missing or too long value moves
// the search on to FolderKey. A value without a NUL ends it there with one message, even though
// the second place is ready. A program that fails to start also ends it, so the second place is no
// fallback for a failed start.
INSTANTIATE_TEST_SUITE_P(
    Places, StartSysInfoTest,
    ::testing::Values(StartCase{.name = "FirstPlaceStartsWithoutAskingTheSecond",
                                .toolPath = Text(ToolPath),
                                .toolFolder = Text(Folder),
                                .toolFileThere = true,
                                .started = {ToolPath},
                                .asked = {ToolKey}},
                      StartCase{.name = "SecondPlaceWithTheFile",
                                .toolFolder = Text(Folder),
                                .toolFileThere = true,
                                .started = {Folder + "\\MSINFO32.EXE"},
                                .asked = {ToolKey, FolderKey}},
                      StartCase{.name = "SecondPlaceWithoutTheFile",
                                .toolFolder = Text(Folder),
                                .asked = {ToolKey, FolderKey},
                                .messages = 1},
                      StartCase{.name = "Neither", .asked = {ToolKey, FolderKey}, .messages = 1},
                      StartCase{.name = "FirstKeyWithoutItsValueFallsToTheSecond",
                                .toolKeyWithoutValue = true,
                                .toolFolder = Text(Folder),
                                .toolFileThere = true,
                                .started = {Folder + "\\MSINFO32.EXE"},
                                .asked = {ToolKey, FolderKey}},
                      StartCase{.name = "ValueWithoutAnyNulFillingTheBuffer",
                                .toolPath = StoredValue{Registry::TypeText, Full},
                                .toolFolder = Text(Folder),
                                .toolFileThere = true,
                                .asked = {ToolKey},
                                .messages = 1},
                      StartCase{.name = "SecondPlaceValueWithoutAnyNul",
                                .toolFolder = StoredValue{Registry::TypeText, Full},
                                .toolFileThere = true,
                                .asked = {ToolKey, FolderKey},
                                .messages = 1},
                      StartCase{.name = "ValueTooLongForTheBufferCountsAsMissing",
                                .toolPath = Text(Full),
                                .asked = {ToolKey, FolderKey},
                                .messages = 1},
                      StartCase{.name = "FirstPlaceProgramFailsToStart",
                                .toolPath = Text(ToolPath),
                                .toolFolder = Text(Folder),
                                .toolFileThere = true,
                                .starts = false,
                                .started = {ToolPath},
                                .asked = {ToolKey},
                                .messages = 1},
                      StartCase{.name = "SecondPlaceProgramFailsToStart",
                                .toolFolder = Text(Folder),
                                .toolFileThere = true,
                                .starts = false,
                                .started = {Folder + "\\MSINFO32.EXE"},
                                .asked = {ToolKey, FolderKey},
                                .messages = 1}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// ---- GetKeyValue ----

struct ValueCase {
    // A row with a value needs keyThere left true, since storing the value creates the key anyway
    // and the expected number of opens would then be wrong.
    std::string name;
    bool keyThere = true;
    std::optional<StoredValue> value;
    bool result = true;
    std::string keyVal;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class GetKeyValueTest : public SysInfoFixture, public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTest, ReadsTheValueAsText) {
    const ValueCase& c = GetParam();
    if (c.keyThere) {
        registry.keys["SOFTWARE\\Tests"];
    }
    if (c.value) {
        registry.keys["SOFTWARE\\Tests"]["Value"] = *c.value;
    }
    // The starting text tells three outcomes apart: replaced by the value, cleared to empty on
    // failure, or left as "before" when the value has a type that is not read.
    std::string keyVal = "before";

    EXPECT_EQ(sysInfo.GetKeyValue(Registry::LocalMachine, "SOFTWARE\\Tests", "Value", keyVal), c.result);
    EXPECT_EQ(keyVal, c.keyVal);
    // Counts successful opens, so a missing key gives 0 and leaves nothing to close.
    EXPECT_EQ(registry.opens, c.keyThere ? 1 : 0);
    ExpectEveryKeyClosed();
}

// The text rows mark the limit of the buffer: 1023 characters and their NUL fit, 1024 do not and
// count as a failure. Numbers come out as unsigned decimal, so 0xFFFFFFFF gives 4294967295 and not
// -1, and 256, whose lowest byte is zero, must not be cut short at that byte. A value of another
// type still returns true, so a caller can't tell from the result that keyVal was left alone.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    ::testing::Values(ValueCase{"Text", true, Text("C:\\Tools\\info.exe"), true, "C:\\Tools\\info.exe"},
                      ValueCase{"EmptyText", true, Text(""), true, ""},
                      ValueCase{"TextCutAtItsFirstNul", true, Text(std::string("ab\0cd", 5)), true, "ab"},
                      ValueCase{"TextFillingAllButTheLastByte", true, Text(std::string(1023, 'y')), true,
                                std::string(1023, 'y')},
                      ValueCase{"TextTooLongForTheBuffer", true, Text(std::string(1024, 'y')), false, ""},
                      ValueCase{"NumberZero", true, Number(0), true, "0"},
                      ValueCase{"NumberOneByte", true, Number(16), true, "16"},
                      ValueCase{"NumberWithALowZeroByte", true, Number(256), true, "256"},
                      ValueCase{"NumberLargest", true, Number(0xFFFFFFFFU), true, "4294967295"},
                      ValueCase{"NumberMixed", true, Number(0x12345678U), true, "305419896"},
                      ValueCase{"OtherTypeLeavesKeyValAlone", true,
                                StoredValue{3, std::string("\x01\x02", 2)}, true, "before"},
                      ValueCase{"ExpandableTextIsAnotherType", true, StoredValue{2, std::string("%X%\0", 4)},
                                true, "before"},
                      ValueCase{"MissingValue", true, std::nullopt, false, ""},
                      ValueCase{"MissingKey", false, std::nullopt, false, ""}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

// GetKeyValue throws here and shows nothing itself; StartSysInfo, given the same value in the
// cases above, ends with one message. The empty list of open handles shows that the key is closed
// on the way out through the exception as well.
TEST(GetKeyValueErrors, ValueWithoutNulThrowsAfterClosingTheKey) {
    FakeRegistry registry;
    FakeLauncher launcher;
    FakeFiles files;
    FakeMessages messages;
    SysInfoLauncher sysInfo(registry, launcher, files, messages);
    registry.keys["SOFTWARE\\Tests"]["Value"] = StoredValue{Registry::TypeText, Full};
    std::string keyVal;

    EXPECT_THROW(sysInfo.GetKeyValue(Registry::LocalMachine, "SOFTWARE\\Tests", "Value", keyVal),
                 SysInfoError);
    EXPECT_EQ(registry.opens, 1);
    EXPECT_TRUE(registry.open.empty());
    EXPECT_TRUE(messages.shown.empty());
}

// Compares with the number itself, while ExpectEveryKeyClosed compares with Registry::KeyRead. A
// change to that constant would pass there and fail here.
TEST(GetKeyValueErrors, OpensReadOnly) {
    FakeRegistry registry;
    FakeLauncher launcher;
    FakeFiles files;
    FakeMessages messages;
    SysInfoLauncher sysInfo(registry, launcher, files, messages);
    registry.keys["SOFTWARE\\Tests"]["Value"] = Text("v");
    std::string keyVal;

    ASSERT_TRUE(sysInfo.GetKeyValue(Registry::LocalMachine, "SOFTWARE\\Tests", "Value", keyVal));
    EXPECT_EQ(registry.accesses, std::vector<std::uint32_t>{0x20019U});
}

} // namespace
