// SPDX-License-Identifier: MIT
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

#include "info/SysInfoLauncher.h"
#include "platform/posix/PosixFileTester.h"
#include "platform/posix/PosixLauncher.h"
#include "platform/posix/PosixRegistry.h"
#include "tests/common/FakeServices.h"
#include "tests/platform/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Tests the POSIX counterparts of the registry, the launcher and the file test with real files and
// processes in temporary folders, first one by one and then together behind SysInfoLauncher. The
// registry here answers for one key, whose value is the path of the first tool found on a search
// path. Started programs are copies of a helper that leaves a mark file with its process id, so a
// test can wait for the mark and see which program ran. The order of Tools matters: earlier names
// win over later ones, wherever they lie on the path.
const std::vector<std::string> Tools = {"hardinfo2", "hardinfo", "kinfocenter"};
const std::string ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";

// Adds the owner's execute bit and leaves the other permissions as they are.
void MakeExecutable(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
}

// ---- the stand-in registry's search for a tool ----

struct PathEntry {
    std::string folder; // "a" or "b" inside the temporary folder
    std::string name;
    // PlainFile and Executable are written with the same content and differ just in the execute
    // bit, so that bit alone decides whether the search may take them.
    enum Kind { Executable, PlainFile, Folder } kind;
};

struct SearchCase {
    std::string name;
    std::vector<PathEntry> entries;
    std::string searchPath; // with {a} and {b} standing for the two folders
    std::string found;      // "a/hardinfo", or empty for nothing
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

// Turns "{a}:{b}" under a root of /tmp/t into "/tmp/t/a:/tmp/t/b". After each replacement the
// search starts again from the beginning, so the loop ends only if the root's own path holds no
// such mark.
std::string Expand(std::string text, const fs::path& root) {
    for (const char* folder : {"a", "b"}) {
        const std::string mark = std::string("{") + folder + "}";
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.replace(at, mark.size(), (root / folder).string());
        }
    }
    return text;
}

class ToolSearchTest : public ::testing::TestWithParam<SearchCase> {
protected:
    TempFolder temp;
};

TEST_P(ToolSearchTest, FindsTheFirstToolOfTheListOnThePath) {
    const SearchCase& c = GetParam();
    // Both folders exist in each case, so a tool that isn't found is missing from the folders or
    // from the path, not lost with its folder.
    fs::create_directories(temp.Path() / "a");
    fs::create_directories(temp.Path() / "b");
    for (const PathEntry& entry : c.entries) {
        const fs::path place = temp.Path() / entry.folder / entry.name;
        if (entry.kind == PathEntry::Folder) {
            fs::create_directories(place);
        } else {
            // TempFolder's Write is given a path relative to the folder, so the temporary folder
            // is stripped from the front again.
            temp.Write(place.lexically_relative(temp.Path()), "#!/bin/sh\n");
            if (entry.kind == PathEntry::Executable) {
                MakeExecutable(place);
            }
        }
    }
    const PosixRegistry registry(Expand(c.searchPath, temp.Path()), Tools);

    // An empty name stays empty here; joined to the temporary folder it would become that folder's
    // path and never match a search that found nothing.
    const std::string expected = c.found.empty() ? "" : (temp.Path() / c.found).string();
    EXPECT_EQ(registry.FindTool(), expected);
}

// The first row has the later tool in the first folder: the search takes hardinfo from b before
// kinfocenter from a, so it goes through the names first and the folders second. Empty entries
// between colons are skipped, and the slash at the end of "{b}/" must not appear twice in the
// result, since the whole text is compared.
INSTANTIATE_TEST_SUITE_P(
    Search, ToolSearchTest,
    ::testing::Values(
        SearchCase{"OrderOfTheListBeforeOrderOfThePath",
                   {{"a", "kinfocenter", PathEntry::Executable}, {"b", "hardinfo", PathEntry::Executable}},
                   "{a}:{b}",
                   "b/hardinfo"},
        SearchCase{"FirstFolderWinsForTheSameTool",
                   {{"a", "hardinfo2", PathEntry::Executable}, {"b", "hardinfo2", PathEntry::Executable}},
                   "{a}:{b}",
                   "a/hardinfo2"},
        SearchCase{"FileThatCannotRunIsPassedOver",
                   {{"a", "hardinfo2", PathEntry::PlainFile}, {"b", "hardinfo2", PathEntry::Executable}},
                   "{a}:{b}",
                   "b/hardinfo2"},
        SearchCase{"FolderNamedLikeAToolIsPassedOver",
                   {{"a", "hardinfo2", PathEntry::Folder}, {"b", "kinfocenter", PathEntry::Executable}},
                   "{a}:{b}",
                   "b/kinfocenter"},
        SearchCase{"EmptyEntriesAndTrailingSlash",
                   {{"b", "hardinfo", PathEntry::Executable}},
                   "::{a}/::{b}/:",
                   "b/hardinfo"},
        SearchCase{"FolderNotOnThePath", {{"b", "hardinfo", PathEntry::Executable}}, "{a}", ""},
        SearchCase{"OtherProgramsOnly", {{"a", "sysinfo", PathEntry::Executable}}, "{a}:{b}", ""},
        SearchCase{"EmptyPath", {{"a", "hardinfo", PathEntry::Executable}}, "", ""}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// ---- the stand-in registry through the registry calls ----

class PosixRegistryTest : public ::testing::Test {
protected:
    // The registry member is already built when this body writes the tool. The tests therefore
    // need the search to run when it is asked for, not in the registry's constructor.
    PosixRegistryTest() {
        MakeExecutable(temp.Write("bin/hardinfo", "#!/bin/sh\n"));
        tool = (temp.Path() / "bin" / "hardinfo").string();
    }

    // Must stay ahead of registry, whose initialiser asks it for the path.
    TempFolder temp;
    std::string tool;
    PosixRegistry registry{(temp.Path() / "bin").string(), Tools};
};

TEST_F(PosixRegistryTest, AnswersTheToolsPathLikeTheRegistry) {
    // The key is named in lower case on purpose: like the Windows registry, this one has to match
    // names without regard to case.
    Registry::Handle key = 0;
    ASSERT_EQ(registry.OpenKey(Registry::LocalMachine, "software\\microsoft\\shared tools\\msinfo",
                               Registry::KeyRead, key),
              Registry::Success);
    std::string buffer(SysInfoLauncher::BufferSize, '\0');
    // Passes the room in the buffer in and the length of the value out, with the closing NUL
    // counted in the length.
    std::uint32_t size = SysInfoLauncher::BufferSize;
    std::uint32_t type = 0;
    ASSERT_EQ(registry.QueryValue(key, "PATH", type, buffer.data(), size), Registry::Success);
    EXPECT_EQ(type, Registry::TypeText);
    EXPECT_EQ(size, tool.size() + 1);
    EXPECT_EQ(buffer.substr(0, size), tool + '\0');

    // Four bytes are too few for the path. The call has to say so and put the size it needs into
    // small, so a caller could make room and ask again.
    std::uint32_t small = 4;
    EXPECT_EQ(registry.QueryValue(key, "PATH", type, buffer.data(), small), 234); // ERROR_MORE_DATA
    EXPECT_EQ(small, tool.size() + 1);
    // Each query overwrites the size, so it is set back to the full buffer before the next one.
    size = SysInfoLauncher::BufferSize;
    EXPECT_EQ(registry.QueryValue(key, "Other", type, buffer.data(), size), Registry::FileNotFound);

    EXPECT_EQ(registry.CloseKey(key), Registry::Success);
    // The handle is spent after the first close: a second close and a further query both have to
    // fail.
    EXPECT_NE(registry.CloseKey(key), Registry::Success);
    EXPECT_NE(registry.QueryValue(key, "PATH", type, buffer.data(), size), Registry::Success);
}

TEST_F(PosixRegistryTest, HasNothingElse) {
    // Covers the folder key that SysInfoLauncher asks second, the parent of the tool's key, and an
    // empty name.
    for (const std::string& name : {std::string("SOFTWARE\\Microsoft\\Shared Tools Location"),
                                    std::string("SOFTWARE\\Microsoft\\Shared Tools"), std::string()}) {
        Registry::Handle key = 0;
        EXPECT_EQ(registry.OpenKey(Registry::LocalMachine, name, Registry::KeyRead, key),
                  Registry::FileNotFound)
            << name;
    }
    Registry::Handle key = 0;
    // The tool's own key, which does open under LocalMachine, must not be found under a different
    // root.
    EXPECT_EQ(registry.OpenKey(0x80000001U, ToolKey, Registry::KeyRead, key), Registry::FileNotFound);
}

// ---- starting programs ----

bool Reaped(long pid) {
    // A zombie still answers kill(pid, 0); only a collected process is gone.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        // Signal 0 sends nothing and just asks whether the process exists. Any error other than
        // ESRCH means it may still be there, so the loop goes on until the deadline.
        if (::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(PosixLauncherTest, StartsTheExactPathWithBlanksAndCollectsIt) {
    const TempFolder temp;
    // Cut at its blanks, the relative path gives "with" and "with blanks/my". Helpers stand at
    // both places, so a launcher that split the path would start one of them and leave its mark.
    const fs::path program = CopyMarkHelper(temp, "with blanks/my tool");
    const fs::path prefix = CopyMarkHelper(temp, "with blanks/my");
    const fs::path outer = CopyMarkHelper(temp, "with");

    PosixLauncher launcher;
    ASSERT_TRUE(launcher.Start(program.string()));

    // Waits for the right program's mark first, since the start does not wait for the program to
    // write it. The process id read from it later is valid for the same reason.
    ASSERT_TRUE(WaitForMark(MarkOf(program)));
    EXPECT_FALSE(fs::exists(MarkOf(prefix)));
    EXPECT_FALSE(fs::exists(MarkOf(outer)));
    // The program ends by itself, but it stays a zombie until its parent collects it, and here
    // that is up to the launcher.
    EXPECT_TRUE(Reaped(ReadMark(MarkOf(program))));
}

struct StartFailure {
    std::string name;
    std::string relative; // inside the temporary folder; an absolute path when it starts with '/'
};

void PrintTo(const StartFailure& c, std::ostream* os) {
    *os << c.name;
}

class PosixLauncherFailureTest : public ::testing::TestWithParam<StartFailure> {};

TEST_P(PosixLauncherFailureTest, ReportsWhatCannotStart) {
    const TempFolder temp;
    temp.Write("plain file", "#!/bin/sh\ntouch started\n");
    fs::create_directories(temp.Path() / "folder");
    // Has the execute bit, unlike "plain file", so it is the content that can't be run. The
    // launcher must report this failure too, although it shows up as late as the attempt to run
    // the file.
    temp.Write("bad format", "not a program");
    MakeExecutable(temp.Path() / "bad format");
    const std::string& relative = GetParam().relative;
    // An empty entry is passed on as it is; joined to the temporary folder it would name that
    // folder and repeat the "Folder" case.
    const std::string path =
        relative.empty() || relative.front() == '/' ? relative : (temp.Path() / relative).string();

    PosixLauncher launcher;
    EXPECT_FALSE(launcher.Start(path));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PosixLauncherFailureTest,
    ::testing::Values(StartFailure{"Missing", "no such program"}, StartFailure{"NotExecutable", "plain file"},
                      StartFailure{"Folder", "folder"}, StartFailure{"NotAProgram", "bad format"},
                      StartFailure{"Empty", ""}, StartFailure{"NameWithoutPathIsNotSearched", "sh"}),
    [](const ::testing::TestParamInfo<StartFailure>& info) { return info.param.name; });

// ---- testing for files ----

TEST(PosixFileTesterTest, OnlyFilesExist) {
    // A folder, a missing name and an empty name all have to count as no file, so a caller can
    // take true to mean that there is a file at the path.
    const TempFolder temp;
    const fs::path file = temp.Write("a file", "x");
    fs::create_directories(temp.Path() / "a folder");
    PosixFileTester files;

    EXPECT_TRUE(files.FileExists(file.string()));
    EXPECT_FALSE(files.FileExists((temp.Path() / "a folder").string()));
    EXPECT_FALSE(files.FileExists((temp.Path() / "missing").string()));
    EXPECT_FALSE(files.FileExists(""));
}

// ---- the whole routine on the stand-ins ----

TEST(PosixSysInfoTest, StartsTheToolFoundOnThePath) {
    const TempFolder temp;
    // The last name in Tools, so the search has to pass over the two that are not there. The
    // folder's name has a blank in it, which must survive the way from the registry to the
    // launcher.
    const fs::path tool = CopyMarkHelper(temp, "tool folder/kinfocenter");
    PosixRegistry registry((temp.Path() / "tool folder").string(), Tools);
    PosixLauncher launcher;
    PosixFileTester files;
    FakeMessages messages;

    SysInfoLauncher(registry, launcher, files, messages).StartSysInfo();

    // The start returns before the helper has finished, so the mark is waited for and not just
    // looked up.
    EXPECT_TRUE(WaitForMark(MarkOf(tool)));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(PosixSysInfoTest, SaysSoOnceWhenNoToolIsThere) {
    const TempFolder temp;
    // The search path is an empty folder, so the first place has no tool, and the second has no
    // key in this registry at all.
    PosixRegistry registry(temp.Path().string(), Tools);
    PosixLauncher launcher;
    PosixFileTester files;
    FakeMessages messages;

    SysInfoLauncher(registry, launcher, files, messages).StartSysInfo();

    // Comparing the whole list checks the text and the number of messages at once: two of them
    // would fail as well as none.
    EXPECT_EQ(messages.shown, std::vector<std::string>{SYSINFO_UNAVAILABLE});
}

} // namespace
