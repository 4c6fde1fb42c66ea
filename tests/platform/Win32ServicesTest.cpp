// SPDX-License-Identifier: MIT
// The Windows services against the real registry and file system, run under Wine.
// Every key and value the tests write is removed again; the two places of the
// system information tool must not hold values of their own before a test.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "info/SysInfoError.h"
#include "info/SysInfoLauncher.h"
#include "platform/win32/Win32FileTester.h"
#include "platform/win32/Win32Launcher.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"
#include "tests/common/FakeServices.h"
#include "tests/platform/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Two parameterised suites drive SysInfoLauncher through real registry keys: one writes a value
// and reads it back with GetKeyValue, the other fills the two places that can name the tool and
// checks which one StartSysInfo uses. ScopedKey owns the keys during a test, while
// CountingRegistry and RecordingLauncher pass calls on to the real classes and note what happened.
// The programs started are copies of the mark helper, so a mark shows that exactly this path ran
// and a missing one that a decoy did not. The other tests use the launcher, file tester and shell
// directly.
const std::string ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
// The two places differ in what they hold: PATH under ToolKey is the program's full path, MSINFO
// under this key only the folder it lies in.
const std::string FolderKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";

bool KeyExists(const std::string& path) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    ::RegCloseKey(key);
    return true;
}

// With no room given for type, data or size the call only answers whether the value is there,
// whatever its type. A missing key gives false as well.
bool ValueExists(const std::string& path, const std::string& name) {
    return ::RegGetValueA(HKEY_LOCAL_MACHINE, path.c_str(), name.c_str(), RRF_RT_ANY, nullptr, nullptr,
                          nullptr) == ERROR_SUCCESS;
}

// A key under HKEY_LOCAL_MACHINE for one test. It creates what is missing of its
// path and, at the end, removes the values it wrote and the keys it created.
class ScopedKey {
public:
    explicit ScopedKey(std::string path)
        : m_path(std::move(path)) {
        // Tries the path's prefixes from the outermost key inwards and keeps the first missing
        // one. For "SOFTWARE\Tavolin Tests\Values 7" with only SOFTWARE present, at is 8 and then
        // 22, and m_created becomes "SOFTWARE\Tavolin Tests". This has to run before the key is
        // created, because RegCreateKeyExA makes the missing parents too and the difference would
        // be gone.
        for (std::size_t at = m_path.find('\\'); m_created.empty(); at = m_path.find('\\', at + 1)) {
            const std::string part = m_path.substr(0, at);
            if (!KeyExists(part)) {
                m_created = part;
            }
            // Here part was the whole path. Going on would wrap at + 1 round to 0 and start the
            // search again, without end when the whole path exists.
            if (at == std::string::npos) {
                break;
            }
        }
        EXPECT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                    nullptr, &m_key, nullptr),
                  ERROR_SUCCESS)
            << m_path;
    }

    ~ScopedKey() {
        // Values are removed one by one because the key may have been there before the test;
        // whatever else it holds then stays.
        for (const std::string& name : m_values) {
            ::RegDeleteValueA(m_key, name.c_str());
        }
        ::RegCloseKey(m_key);
        // Empty means that the whole path existed already, so no key is removed. Otherwise the
        // tree goes from the outermost key created here, after the handle into it has been closed.
        if (!m_created.empty()) {
            ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, m_created.c_str());
        }
    }

    // A second object with the same handle and names would close the key twice and delete its
    // values while the first still needs them.
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;
    ScopedKey(ScopedKey&&) = delete;
    ScopedKey& operator=(ScopedKey&&) = delete;

    // bytes as they are to be stored: a text's terminating NUL is part of them when wanted.
    void Set(const std::string& name, DWORD type, const std::string& bytes) {
        // Refusing a value that exists protects it twice: from being overwritten now and from
        // being deleted by the destructor. A failed ASSERT leaves only Set, so the calling test
        // goes on.
        ASSERT_FALSE(ValueExists(m_path, name)) << m_path << " already holds " << name;
        ASSERT_EQ(::RegSetValueExA(m_key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                   static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        // Noted only after a successful write, so the destructor deletes nothing that this object
        // did not store.
        m_values.push_back(name);
    }

    // Adding the NUL as a character makes it count in size(), so "x" is stored as two bytes.
    void SetText(const std::string& name, const std::string& text) { Set(name, REG_SZ, text + '\0'); }

    [[nodiscard]] const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::string m_created;
    std::vector<std::string> m_values;
    HKEY m_key = nullptr;
};

// The real registry, counting the keys opened and closed.
class CountingRegistry : public Win32Registry {
public:
    long OpenKey(Handle root, const std::string& keyName, std::uint32_t access, Handle& key) override {
        const long result = Win32Registry::OpenKey(root, keyName, access, key);
        // Only successful opens count, since a failed one leaves no key to close. Opens and closes
        // can therefore be compared directly.
        opens += result == Success ? 1 : 0;
        return result;
    }
    long CloseKey(Handle key) override {
        const long result = Win32Registry::CloseKey(key);
        closes += result == Success ? 1 : 0;
        return result;
    }

    int opens = 0;
    int closes = 0;
};

// The real launcher, remembering what it was asked to start.
class RecordingLauncher : public Win32Launcher {
public:
    bool Start(const std::string& path) override {
        // Noted before the start is tried, so a path that fails to start is listed too. The case
        // FirstNamesAMissingProgram depends on this.
        asked.push_back(path);
        return Win32Launcher::Start(path);
    }

    std::vector<std::string> asked;
};

// Gives the number's four bytes as they lie in memory, the form a REG_DWORD is stored in. On
// Windows 256 becomes 00 01 00 00, which would look like an empty text to code that stops at the
// first NUL.
std::string Number(std::uint32_t number) {
    return std::string(reinterpret_cast<const char*>(&number), sizeof number);
}

// ---- GetKeyValue on the real registry ----

struct ValueCase {
    std::string name;
    std::optional<DWORD> type{}; // no value is written when unset
    std::string bytes{};
    bool result = true;
    // Left empty, it expects GetKeyValue to have cleared the caller's text, which is what the
    // failing cases want.
    std::string keyVal{};
    // When set, result and keyVal are not checked.
    bool throws = false;
};

// GoogleTest finds this overload by the argument's type and prints the case name in messages
// instead of the struct's raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class RegistryValueTest : public ::testing::TestWithParam<ValueCase> {
protected:
    // The process id keeps runs at the same time from writing to the same key.
    ScopedKey key{"SOFTWARE\\Tavolin Tests\\Values " + std::to_string(::GetCurrentProcessId())};
    CountingRegistry registry;
    Win32Launcher launcher;
    Win32FileTester files;
    FakeMessages messages;
    // Built from the four members above, so it must stay below them: members are initialised in
    // the order of their declaration.
    SysInfoLauncher sysInfo{registry, launcher, files, messages};
};

TEST_P(RegistryValueTest, ReadsBackWhatWasStored) {
    const ValueCase& c = GetParam();
    // Without a type the key exists but the value does not, so the open succeeds and only the
    // query fails.
    if (c.type) {
        key.Set("Value", *c.type, c.bytes);
    }
    // A start text that no read produces tells "left alone" from "cleared":
    // BinaryLeavesKeyValAlone expects "before" again, MissingValue expects "".
    std::string keyVal = "before";

    if (c.throws) {
        EXPECT_THROW(sysInfo.GetKeyValue(Registry::LocalMachine, key.Path(), "Value", keyVal), SysInfoError);
    } else {
        EXPECT_EQ(sysInfo.GetKeyValue(Registry::LocalMachine, key.Path(), "Value", keyVal), c.result);
        EXPECT_EQ(keyVal, c.keyVal);
    }
    // Holds for each case, the throwing one included: the key that was opened is closed on the way
    // out by an exception too.
    EXPECT_EQ(registry.opens, 1);
    EXPECT_EQ(registry.closes, 1);
}

// The length cases lie around 1024 bytes: 1023 characters and their NUL just fit, while 1024
// characters and a NUL make 1025 and fail with an empty text. In the first case 34 is 33
// characters plus the NUL, which a plain literal would lose. Numbers are expected as unsigned
// decimals, so 0xFFFFFFFF reads 4294967295 and not -1.
INSTANTIATE_TEST_SUITE_P(
    Values, RegistryValueTest,
    ::testing::Values(
        ValueCase{.name = "Text",
                  .type = REG_SZ,
                  .bytes = std::string("C:\\Program Files\\Tool\\tool 32.exe\0", 34),
                  .keyVal = "C:\\Program Files\\Tool\\tool 32.exe"},
        ValueCase{.name = "TextOf1023",
                  .type = REG_SZ,
                  .bytes = std::string(1023, 'y') + '\0',
                  .keyVal = std::string(1023, 'y')},
        ValueCase{
            .name = "TextOf1024", .type = REG_SZ, .bytes = std::string(1024, 'y') + '\0', .result = false},
        ValueCase{
            .name = "TextOf3000", .type = REG_SZ, .bytes = std::string(3000, 'y') + '\0', .result = false},
        // The A call wants room for a NUL behind a text stored without one, so only
        // binary data fills the whole buffer with no NUL at all.
        ValueCase{.name = "BinaryFillingTheBufferWithoutNul",
                  .type = REG_BINARY,
                  .bytes = std::string(1024, 'z'),
                  .throws = true},
        ValueCase{.name = "Number", .type = REG_DWORD, .bytes = Number(0x12345678U), .keyVal = "305419896"},
        ValueCase{.name = "NumberWithLowZeroByte", .type = REG_DWORD, .bytes = Number(256), .keyVal = "256"},
        ValueCase{
            .name = "NumberLargest", .type = REG_DWORD, .bytes = Number(0xFFFFFFFFU), .keyVal = "4294967295"},
        ValueCase{
            .name = "BinaryLeavesKeyValAlone", .type = REG_BINARY, .bytes = "\x01\x02", .keyVal = "before"},
        ValueCase{.name = "MissingValue", .result = false}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST(RegistryKeyTest, MissingKeyIsFalseAndEmpty) {
    CountingRegistry registry;
    Win32Launcher launcher;
    Win32FileTester files;
    FakeMessages messages;
    SysInfoLauncher sysInfo(registry, launcher, files, messages);
    std::string keyVal = "before";

    EXPECT_FALSE(
        sysInfo.GetKeyValue(Registry::LocalMachine, "SOFTWARE\\Tavolin Tests\\No Such Key", "Value", keyVal));
    EXPECT_EQ(keyVal, "");
    // A failed open is not counted, so 0 confirms that the failure came from the key and not from
    // the value.
    EXPECT_EQ(registry.opens, 0);
}

TEST(RegistryKeyTest, ScopedKeyLeavesNothingBehind) {
    const std::string path = "SOFTWARE\\Tavolin Tests\\Cleanup " + std::to_string(::GetCurrentProcessId());
    {
        // The inner block ends the key's life before the checks below it, which look at what the
        // destructor left.
        ScopedKey key(path);
        key.SetText("Value", "x");
        ASSERT_TRUE(ValueExists(path, "Value"));
    }
    EXPECT_FALSE(KeyExists(path));
    // The parent goes too, because it was the outermost key ScopedKey had to create. This needs a
    // registry without that parent when the test starts.
    EXPECT_FALSE(KeyExists("SOFTWARE\\Tavolin Tests"));
}

// ---- StartSysInfo against the two real places ----

enum class First { Absent, KeyOnly, Tool, MissingProgram, TooLong, WithoutNul };
enum class Second { Absent, FolderWithFile, FolderWithoutFile };

// firstStarts and secondStarts say whose mark must appear, and messages how many messages must be
// shown. Each case below expects either one start or one message.
struct PlaceCase {
    std::string name;
    First first;
    Second second;
    bool firstStarts = false;
    bool secondStarts = false;
    int messages = 0;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class SysInfoPlacesTest : public ::testing::TestWithParam<PlaceCase> {
protected:
    SysInfoPlacesTest() {
        // Both the folder and the file name hold a blank. Cut at the first, the path ends in
        // "Sys", which would run Sys.exe; cut at the second, it ends in "msinfo", which would run
        // msinfo.exe. Both decoys exist, so such a wrong start would leave a mark.
        tool = CopyMarkHelper(temp, "Sys Info\\msinfo 32.exe");
        // What a start that parses the path at its blanks would run instead.
        decoys = {CopyMarkHelper(temp, "Sys.exe"), CopyMarkHelper(temp, "Sys Info\\msinfo.exe")};
        folder = temp.Path() / "Tool Folder";
        // Made for every case, so FolderWithoutFile names a folder that exists and lacks only the
        // program.
        fs::create_directories(folder);
    }

    // Stands first so that it is ready when the constructor body copies programs into it.
    TempFolder temp;
    fs::path tool;
    std::vector<fs::path> decoys;
    fs::path folder;
    CountingRegistry registry;
    RecordingLauncher launcher;
    Win32FileTester files;
    FakeMessages messages;
};

TEST_P(SysInfoPlacesTest, StartsTheToolFromTheRightPlace) {
    const PlaceCase& c = GetParam();
    // An optional creates the key only in the cases that want it. Both keys live until the test
    // body ends, so they are still there while StartSysInfo reads them.
    std::optional<ScopedKey> first;
    std::optional<ScopedKey> second;
    if (c.first != First::Absent) {
        first.emplace(ToolKey);
    }
    switch (c.first) {
    case First::Tool:
        first->SetText("PATH", tool.string());
        break;
    case First::MissingProgram:
        first->SetText("PATH", (temp.Path() / "Sys Info\\not there.exe").string());
        break;
    // 1100 characters and a NUL are more than the 1024 bytes that can be read, so PATH counts as
    // not found and the second place gets its turn.
    case First::TooLong:
        first->SetText("PATH", std::string(1100, 'p'));
        break;
    // The same kind of value that makes GetKeyValue throw in the suite above. Here it must end in
    // one message, with the second place not tried.
    case First::WithoutNul:
        first->Set("PATH", REG_BINARY, std::string(1024, 'p'));
        break;
    case First::Absent:
    case First::KeyOnly:
        break;
    }
    const fs::path secondTool = folder / "MSINFO32.EXE";
    if (c.second != Second::Absent) {
        second.emplace(FolderKey);
        second->SetText("MSINFO", folder.string());
        if (c.second == Second::FolderWithFile) {
            CopyMarkHelper(temp, "Tool Folder\\MSINFO32.EXE");
        }
    }

    SysInfoLauncher(registry, launcher, files, messages).StartSysInfo();

    std::vector<std::string> expected;
    // The order follows the rule under test: a PATH that can be read decides alone. A missing
    // program is still asked for once, and its failure does not lead on to the second place.
    if (c.first == First::Tool) {
        expected.push_back(tool.string());
    } else if (c.first == First::MissingProgram) {
        expected.push_back((temp.Path() / "Sys Info\\not there.exe").string());
    } else if (c.secondStarts) {
        expected.push_back(folder.string() + "\\MSINFO32.EXE");
    }
    EXPECT_EQ(launcher.asked, expected);
    // The helper runs as a process of its own, so its mark is waited for and not just looked up.
    if (c.firstStarts) {
        EXPECT_TRUE(WaitForMark(MarkOf(tool)));
    }
    if (c.secondStarts) {
        EXPECT_TRUE(WaitForMark(MarkOf(secondTool)));
    }
    for (const fs::path& decoy : decoys) {
        EXPECT_FALSE(fs::exists(MarkOf(decoy))) << decoy;
    }
    EXPECT_EQ(messages.shown.size(), static_cast<std::size_t>(c.messages));
    // How many keys are opened depends on the case, so only the balance is checked.
    EXPECT_EQ(registry.opens, registry.closes);
}

// The second place is used when the first yields no value: no key, no PATH, or one too long.
// FirstBeforeSecond has a working program in both places and must start only the first.
INSTANTIATE_TEST_SUITE_P(
    Places, SysInfoPlacesTest,
    ::testing::Values(
        PlaceCase{.name = "FirstBeforeSecond",
                  .first = First::Tool,
                  .second = Second::FolderWithFile,
                  .firstStarts = true},
        PlaceCase{.name = "FirstAlone", .first = First::Tool, .second = Second::Absent, .firstStarts = true},
        PlaceCase{.name = "SecondWithFile",
                  .first = First::Absent,
                  .second = Second::FolderWithFile,
                  .secondStarts = true},
        PlaceCase{.name = "FirstKeyWithoutValueThenSecond",
                  .first = First::KeyOnly,
                  .second = Second::FolderWithFile,
                  .secondStarts = true},
        PlaceCase{.name = "FirstTooLongThenSecond",
                  .first = First::TooLong,
                  .second = Second::FolderWithFile,
                  .secondStarts = true},
        PlaceCase{.name = "SecondWithoutFile",
                  .first = First::Absent,
                  .second = Second::FolderWithoutFile,
                  .messages = 1},
        PlaceCase{.name = "Neither", .first = First::Absent, .second = Second::Absent, .messages = 1},
        PlaceCase{.name = "FirstNamesAMissingProgram",
                  .first = First::MissingProgram,
                  .second = Second::FolderWithFile,
                  .messages = 1},
        PlaceCase{.name = "FirstWithoutNul",
                  .first = First::WithoutNul,
                  .second = Second::FolderWithFile,
                  .messages = 1}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

// ---- starting programs, testing files, the shell ----

TEST(Win32LauncherTest, StartsTheExactPathWithBlanks) {
    const TempFolder temp;
    const fs::path program = CopyMarkHelper(temp, "My Tools\\my tool.exe");
    // For "My Tools\my tool.exe" the possible wrong cuts are "My", which finds My.exe, and "My
    // Tools\my", which finds my.exe. Both are there to be caught.
    const fs::path prefix = CopyMarkHelper(temp, "My Tools\\my.exe");
    const fs::path outer = CopyMarkHelper(temp, "My.exe");

    Win32Launcher launcher;
    ASSERT_TRUE(launcher.Start(program.string()));

    // Waiting for the right mark first gives a wrongly started program time to leave its own
    // before the next two checks.
    EXPECT_TRUE(WaitForMark(MarkOf(program)));
    EXPECT_FALSE(fs::exists(MarkOf(prefix)));
    EXPECT_FALSE(fs::exists(MarkOf(outer)));
}

TEST(Win32LauncherTest, ReportsWhatCannotStart) {
    const TempFolder temp;
    const fs::path text = temp.Write("plain.txt", "not a program");
    fs::create_directories(temp.Path() / "folder");
    Win32Launcher launcher;

    // Four ways to fail: nothing at the path, a file that is no program, a folder, and an empty
    // path. Each has to come back as false, since an exception would end the test.
    for (const std::string& path : {(temp.Path() / "no such program.exe").string(), text.string(),
                                    (temp.Path() / "folder").string(), std::string()}) {
        EXPECT_FALSE(launcher.Start(path)) << path;
    }
}

TEST(Win32FileTesterTest, OnlyFilesExist) {
    const TempFolder temp;
    const fs::path file = temp.Write("a file.txt", "x");
    fs::create_directories(temp.Path() / "a folder");
    Win32FileTester files;

    EXPECT_TRUE(files.FileExists(file.string()));
    // A folder exists on the disk but is no file, so a folder bearing the tool's name does not
    // pass for the tool.
    EXPECT_FALSE(files.FileExists((temp.Path() / "a folder").string()));
    EXPECT_FALSE(files.FileExists((temp.Path() / "missing.txt").string()));
    EXPECT_FALSE(files.FileExists(""));
}

TEST(Win32ShellTest, OpensWhatItIsGiven) {
    const TempFolder temp;
    const fs::path program = CopyMarkHelper(temp, "Shell Target\\shell target.exe");

    Win32Shell shell;
    // Open gives nothing to check here, so the mark is the only proof that the program ran.
    shell.Open(program.string());

    EXPECT_TRUE(WaitForMark(MarkOf(program)));
}

} // namespace
