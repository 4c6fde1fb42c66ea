/*
 * Runs SysInfoLauncher against fakes that stand for the registry, the program launcher, the file
 * test and the message box, so no real key is read and no program starts. A test fills the
 * registry table and the set of files, calls StartSysInfo or GetKeyValue, and then reads back what
 * the fakes recorded. Two tables of cases cover the ways through each routine, and two single
 * tests cover an exception and the access asked for. The fakes must be filled before the call,
 * since they answer from their tables at that moment.
 */
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CountingMessageBox.h"
#include "FileTester.h"
#include "ProgramLauncher.h"
#include "Registry.h"
#include "SysInfoError.h"
#include "SysInfoLauncher.h"

namespace {

// Asked first; its value PATH is a complete path that goes to the launcher unchanged.
const std::string ToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// Asked second; its value MSINFO is a folder, to which "\MSINFO32.EXE" is added.
const std::string FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// The lower-case file name differs from the MSINFO32.EXE of the second place, so the recorded path
// shows which of the two was used.
const std::string ToolPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string Folder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";

// A value as raw bytes with its type, so tests can also store what a well-behaved program would
// not, such as text without an end.
struct StoredValue {
    std::uint32_t type = Registry::TypeText;
    std::string bytes; // exactly what the registry holds, terminating NUL included when there is one
};

// Adds the terminating NUL that counts towards the stored size: Text("v") holds two bytes, and
// Text("") holds one.
StoredValue Text(const std::string& text) {
    return {Registry::TypeText, text + '\0'};
}

// Stores the lowest byte first, as Windows does: 256 becomes 00 01 00 00 and 0x12345678 becomes 78
// 56 34 12. The shifts make this the same on any machine.
StoredValue Number(std::uint32_t number) {
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((number >> (8U * i)) & 0xFFU);
    }
    return {Registry::TypeNumber, bytes};
}

// Answers like advapi32 from a table of keys, and remembers every call.
class FakeRegistry : public Registry {
public:
    long OpenKey(Handle root, const std::string& keyName, std::uint32_t access, Handle& key) override {
        // Recorded before the key is looked up, so asked also lists keys that were not there. The
        // cases rely on this to see that the second place was tried.
        asked.push_back(keyName);
        accesses.push_back(access);
        if (root != LocalMachine || keys.count(keyName) == 0) {
            return FileNotFound;
        }
        // Handles count upwards and are not given out twice, so using one after its close is an
        // error and cannot reach another key by chance.
        key = nextHandle++;
        open.emplace(key, keyName);
        ++opens;
        return Success;
    }

    // Follows the contract of the Windows call: size comes in as the room in the buffer and goes
    // out as the bytes stored, or as the bytes needed when the room is too small. In that case the
    // buffer is not touched.
    long QueryValue(Handle key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override {
        const auto handle = open.find(key);
        if (handle == open.end()) {
            return 6; // ERROR_INVALID_HANDLE
        }
        // Finds the key by the name kept when it was opened; at() would throw if a test removed
        // the key from the table in between.
        const auto& values = keys.at(handle->second);
        const auto value = values.find(valueName);
        if (value == values.end()) {
            return FileNotFound;
        }
        const auto needed = static_cast<std::uint32_t>(value->second.bytes.size());
        type = value->second.type;
        // A value that fills the buffer exactly still passes. With room for 1024, 1024 bytes are
        // copied and 1025 give the error, and no NUL is added in either case.
        if (needed > size) {
            size = needed;
            return 234; // ERROR_MORE_DATA
        }
        std::memcpy(buffer, value->second.bytes.data(), needed);
        size = needed;
        return Success;
    }

    long CloseKey(Handle key) override {
        // Counted even for a handle that is not open, so a double close makes closes larger than
        // opens.
        ++closes;
        return open.erase(key) == 1 ? Success : 6;
    }

    // Key name, then value name, then the stored value. Names are compared exactly, so case
    // matters here.
    std::map<std::string, std::map<std::string, StoredValue>> keys;
    std::vector<std::string> asked{};
    std::vector<std::uint32_t> accesses;
    // The handles open now, each with its key's name; empty again once all are closed.
    std::map<Handle, std::string> open;
    int opens = 0;
    int closes = 0;
    Handle nextHandle = 0x100;
};

class FakeLauncher : public ProgramLauncher {
public:
    // Records the path even when the start is set to fail, so tests can tell a failed start from
    // one that was not tried.
    bool Start(const std::string& path) override {
        started.push_back(path);
        return starts;
    }

    std::vector<std::string> started;
    bool starts = true;
};

class FakeFiles : public FileTester {
public:
    bool FileExists(const std::string& path) override { return files.count(path) == 1; }

    // The full paths that exist. The comparison is exact, so a path with other letter case or one
    // extra backslash counts as missing.
    std::set<std::string> files;
};

// Shared by both parameterised suites and deliberately no gtest class: TestWithParam is added
// beside it and brings ::testing::Test in a single time.
class SysInfoFixture {
protected:
    FakeRegistry registry;
    FakeLauncher launcher;
    FakeFiles files;
    CountingMessageBox messages;
    // Needs the four fakes above and so comes after them. The fakes change after this is built,
    // which works because it uses the same objects.
    SysInfoLauncher sysInfo{registry, launcher, files, messages};

    // A key left open shows in the table, and a key closed twice shows in the counts. A call that
    // opened nothing passes as well, with zero on both sides.
    void expectEveryKeyClosed() const {
        EXPECT_TRUE(registry.open.empty());
        EXPECT_EQ(registry.opens, registry.closes);
        for (const std::uint32_t access : registry.accesses) {
            EXPECT_EQ(access, Registry::KeyRead);
        }
    }
};

// ---- StartSysInfo over every way through the two places ----

struct StartCase {
    // Used as part of the test's name, so letters, digits and underscores only, and no two alike.
    // Fields named in the cases must follow the order given here.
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

// Lets gtest show the case by name when it fails. It must stay in the namespace of StartCase to be
// found.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StartSysInfoTest : public SysInfoFixture, public ::testing::TestWithParam<StartCase> {};

// One body for all cases: the first half turns the fields into registry values and files, the
// second compares the records. Whatever the way through, keys must be closed and a message shown
// at most once.
TEST_P(StartSysInfoTest, StartsTheToolOrShowsTheMessageOnce) {
    const StartCase& c = GetParam();
    if (c.toolPath) {
        registry.keys[ToolKey]["PATH"] = *c.toolPath;
    }
    if (c.toolKeyWithoutValue) {
        // Makes an empty key, so OpenKey succeeds and QueryValue then answers FileNotFound.
        registry.keys[ToolKey];
    }
    if (c.toolFolder) {
        registry.keys[FolderKey]["MSINFO"] = *c.toolFolder;
    }
    if (c.toolFileThere) {
        files.files.insert(Folder + "\\MSINFO32.EXE");
    }
    launcher.starts = c.starts;

    sysInfo.StartSysInfo();

    EXPECT_EQ(launcher.started, c.started);
    EXPECT_EQ(registry.asked, c.asked);
    // Fatal if the count is wrong, since the loop over the texts would pass unnoticed on an empty
    // list.
    ASSERT_EQ(messages.shown.size(), static_cast<std::size_t>(c.messages));
    for (const std::string& text : messages.shown) {
        EXPECT_EQ(text, "System Information Is Unavailable At This Time");
    }
    expectEveryKeyClosed();
}

// Fills the buffer to its last byte without a NUL. QueryValue accepts it, so finding that the text
// has no end is left to the caller; Text(Full) is one byte longer and is already refused by
// QueryValue.
const std::string Full(SysInfoLauncher::BufferSize, 'x');

// The cases differ in where the search stops. Text(Full) is refused as too long, counts as
// missing, and FolderKey is asked next. Full without a NUL is read but has no end, so the routine
// stops after ToolKey and shows the message, although the second place holds a working folder. A
// failed start stops it too: no other program is tried, and the message appears once.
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
    // Filled by position below, so the order of the fields is part of each case.
    std::string name;
    bool keyThere = true;
    // Unset means that the key, if present, has no such value. Setting it creates the key too,
    // whatever keyThere says.
    std::optional<StoredValue> value;
    // True does not promise a text: for types other than text and number the call succeeds and
    // keyVal stays as it was.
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
    // Not empty, so a failure, which must clear the argument, differs from a type that is passed
    // over.
    std::string keyVal = "before";

    EXPECT_EQ(sysInfo.GetKeyValue(Registry::LocalMachine, "SOFTWARE\\Tests", "Value", keyVal), c.result);
    EXPECT_EQ(keyVal, c.keyVal);
    // Counts successful opens, so a missing key gives 0; the closing check below then expects no
    // close either.
    EXPECT_EQ(registry.opens, c.keyThere ? 1 : 0);
    expectEveryKeyClosed();
}

// The numbers test that all four bytes are used in the right order: 256 has a zero as its first
// byte, which reading it as text would take for the end, and 4294967295 would come out as -1 if
// read as signed. Text stops at its first NUL, so "ab\0cd" gives "ab". 1023 characters plus the
// NUL fill the buffer of 1024 bytes, and one more makes the value count as missing.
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

// The table of open handles is checked after the throw, which shows that the key was closed
// although the function did not return normally. The empty message list shows that reporting is
// left to the caller.
TEST(GetKeyValueErrors, ValueWithoutNulThrowsAfterClosingTheKey) {
    FakeRegistry registry;
    FakeLauncher launcher;
    FakeFiles files;
    CountingMessageBox messages;
    SysInfoLauncher sysInfo(registry, launcher, files, messages);
    registry.keys["SOFTWARE\\Tests"]["Value"] = StoredValue{Registry::TypeText, Full};
    std::string keyVal;

    EXPECT_THROW(sysInfo.GetKeyValue(Registry::LocalMachine, "SOFTWARE\\Tests", "Value", keyVal),
                 SysInfoError);
    EXPECT_EQ(registry.opens, 1);
    EXPECT_TRUE(registry.open.empty());
    EXPECT_TRUE(messages.shown.empty());
}

// Checks the access mask against its number and not the constant, so a changed Registry::KeyRead
// is noticed. The one-element vector also requires that the key was asked for just once.
TEST(GetKeyValueErrors, OpensReadOnly) {
    FakeRegistry registry;
    FakeLauncher launcher;
    FakeFiles files;
    CountingMessageBox messages;
    SysInfoLauncher sysInfo(registry, launcher, files, messages);
    registry.keys["SOFTWARE\\Tests"]["Value"] = Text("v");
    std::string keyVal;

    ASSERT_TRUE(sysInfo.GetKeyValue(Registry::LocalMachine, "SOFTWARE\\Tests", "Value", keyVal));
    EXPECT_EQ(registry.accesses, std::vector<std::uint32_t>{0x20019U});
}

} // namespace
