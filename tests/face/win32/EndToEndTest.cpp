// SPDX-License-Identifier: MIT
// tavolin.exe from the outside, as another program or a user sees it: started
// on its own, found with FindWindow and EnumChildWindows, driven with
// WM_COMMAND (menu) and BM_CLICK, read with WM_GETTEXT, ended with Exit.
// Menus of another process cannot be read under Wine, so the menu commands
// are sent by their numbers.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "face/win32/MenuIds.h"
#include "forms/Forms.h"

namespace {

// The test starts the executable as a separate process, waits for its frame window and then works
// it purely through window messages. RunningProgram owns the process and ends it if the test stops
// early. The helpers find child windows by class and controls by number, and the expected readouts
// are worked out here from the switches clicked, independently of the program. main must store the
// path before the tests run, and the frame must have appeared before anything is sent.
std::string ProgramPath;

// The control numbers the frame gives the controls of a design, in design order.
constexpr int FirstControlId = 1000;

// The number is the control's place in the design added to 1000, so the third control is 1002.
// Reordering a design therefore changes the numbers. An unknown name gives 0, which is below the
// range used.
int ControlId(ChildKind kind, const std::string& name) {
    const auto& controls = DesignOf(kind).controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name) {
            return FirstControlId + static_cast<int>(i);
        }
    }
    return 0;
}

class RunningProgram {
public:
    explicit RunningProgram(std::string path) {
        for (char& c : path) {
            c = c == '/' ? '\\' : c;
        }
        // The slashes are already turned, so a Unix path begins with a backslash here:
        // /home/a/b.exe becomes Z:\home\a\b.exe. A path with a drive letter stays as it is.
        if (!path.empty() && path.front() == '\\') {
            path = "Z:" + path; // a Unix path seen from Wine
        }
        // The quotes keep a path with spaces together as one argument. The string is not const
        // because CreateProcess takes a writable buffer.
        std::string commandLine = "\"" + path + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        started = ::CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &m_process) != 0;
    }
    ~RunningProgram() {
        // If the process never started there are no handles to wait for or close.
        if (started) {
            // A wait of 0 ms only asks whether the process still runs. One left over from a failed
            // test is ended by force, so it does not stay on the desktop.
            if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
                ::TerminateProcess(m_process.hProcess, 99);
            }
            ::CloseHandle(m_process.hThread);
            ::CloseHandle(m_process.hProcess);
        }
    }
    // The object owns two handles, and a copy would close them a second time.
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    RunningProgram(RunningProgram&&) = delete;
    RunningProgram& operator=(RunningProgram&&) = delete;

    // The exit code once it has ended within the time, or -1.
    long WaitForEnd(DWORD milliseconds) const {
        // A failed wait gives -1 just as a timeout does, so the result is an exit code only when
        // the process has really ended.
        if (::WaitForSingleObject(m_process.hProcess, milliseconds) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD code = 0;
        ::GetExitCodeProcess(m_process.hProcess, &code);
        return static_cast<long>(code);
    }
    // Lets WaitForFrame tell this program's window from that of another running copy.
    [[nodiscard]] DWORD Id() const { return m_process.dwProcessId; }

    bool started = false;

private:
    PROCESS_INFORMATION m_process{};
};

HWND WaitForFrame(DWORD process) {
    // 300 tries with 50 ms between them allow about 15 seconds for the start.
    for (int tries = 0; tries < 300; ++tries) {
        HWND frame = ::FindWindowA("TavolinFrame", nullptr);
        DWORD owner = 0;
        // The window has to belong to the started process and be visible: a frame exists for a
        // while before it is shown, and driving it then would be too early.
        if (frame != nullptr && ::GetWindowThreadProcessId(frame, &owner) != 0 && owner == process &&
            ::IsWindowVisible(frame) != 0) {
            return frame;
        }
        ::Sleep(50);
    }
    return nullptr;
}

// Carries the wanted class into the enumeration callback and the matches out, as the callback can
// capture nothing.
struct Search {
    std::string className;
    std::vector<HWND> found;
};

// EnumChildWindows also visits the children of children, so a match may lie at any depth below the
// parent, in the order visited.
std::vector<HWND> ChildrenOfClass(HWND parent, const std::string& className) {
    Search search{className, {}};
    ::EnumChildWindows(
        parent,
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            char name[64] = {};
            ::GetClassNameA(window, name, sizeof(name));
            if (wanted->className == name) {
                wanted->found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Gives the window only when exactly one matches. Several matches give null just as none does, so
// a non-null result also proves there is no duplicate.
HWND ChildOfClass(HWND parent, const std::string& className) {
    const std::vector<HWND> found = ChildrenOfClass(parent, className);
    return found.size() == 1 ? found.front() : nullptr;
}

// Whether the condition came true within a few seconds.
template <class Condition> bool WaitUntil(const Condition& condition) {
    // 100 tries of 50 ms make about 5 seconds. The condition is tested before the first sleep, so
    // one that already holds costs no time.
    for (int tries = 0; tries < 100; ++tries) {
        if (condition()) {
            return true;
        }
        ::Sleep(50);
    }
    return false;
}

std::string TextOf(HWND window) {
    char text[256] = {};
    // Windows carries the text of WM_GETTEXT across processes, while GetWindowText does not fetch
    // the text of another program's control. At most 255 characters fit, and the returned length
    // leaves out the null.
    const auto length = ::SendMessageA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    return {text, static_cast<std::size_t>(length)};
}

// Capital digits without leading zeros. A 32-bit value takes at most 8, well within the buffer.
std::string Hex(std::uint32_t value) {
    char text[16] = {};
    std::snprintf(text, sizeof(text), "%X", value);
    return text;
}

// The largest 32-bit value takes 11 octal digits, 37777777777, so 16 characters are enough.
std::string Octal(std::uint32_t value) {
    char text[16] = {};
    std::snprintf(text, sizeof(text), "%o", value);
    return text;
}

TEST(EndToEndTest, StartFlipReadEveryMenuCommandAndExit) {
    ASSERT_FALSE(ProgramPath.empty()) << "usage: drive_tavolin PATH-OF-tavolin.exe";
    RunningProgram program(ProgramPath);
    ASSERT_TRUE(program.started) << ProgramPath;
    HWND frame = WaitForFrame(program.Id());
    ASSERT_NE(frame, nullptr) << "no frame window appeared";
    HWND client = ChildOfClass(frame, "MDIClient");
    ASSERT_NE(client, nullptr);
    const auto active = [client] {
        return reinterpret_cast<HWND>(::SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
    };
    // An owner of nullopt means an item of the frame's own menu, otherwise one of that child
    // window's. The message is sent, not posted, so the command has been handled when the call
    // returns and the checks can follow at once.
    const auto command = [frame](std::optional<ChildKind> owner, const char* item) {
        ::SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(MenuCommandId(owner, item)), 0);
    };
    ASSERT_NE(ChildOfClass(client, "TavolinWelcome"), nullptr);

    command(std::nullopt, "mnuStart");
    HWND board = ChildOfClass(client, "TavolinBoard");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(active(), board);
    const auto control = [board](const std::string& name) {
        return ::GetDlgItem(board, ControlId(ChildKind::Board, name));
    };
    std::uint32_t total = 0;
    // Switch n sets bit n-1, so these seven give 1 + 4 + 16 + 2048 + 65536 + 8388608 + 1073741824
    // = 1082198037, which is 40810815 in hexadecimal and 10040204025 in octal.
    for (const int n : {1, 3, 5, 12, 17, 24, 31}) {
        ::SendMessageA(control(BoardForm::SwitchButtonName(n)), BM_CLICK, 0, 0);
        total |= 1U << static_cast<unsigned>(n - 1);
        EXPECT_EQ(TextOf(control(BoardForm::SwitchButtonName(n))), "On");
    }
    std::string binary;
    // Starts at the highest bit and keeps leading zeros, so the text has 32 digits, as the binary
    // readout has.
    for (int bit = 31; bit >= 0; --bit) {
        binary += ((total >> static_cast<unsigned>(bit)) & 1U) != 0 ? '1' : '0';
    }
    EXPECT_EQ(TextOf(control("Label1")), binary);
    EXPECT_EQ(TextOf(control("Label8")), " " + std::to_string(total));
    EXPECT_EQ(TextOf(control("Label14")), Hex(total));
    EXPECT_EQ(TextOf(control("Label15")), Octal(total));

    command(std::nullopt, "mnuHelp");
    HWND help = ChildOfClass(client, "TavolinHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(active(), help);
    // The Help window's own Exit closes only Help. The board beneath it becomes active again and
    // must still show the same total.
    command(ChildKind::Help, "mnuExit");
    EXPECT_EQ(ChildOfClass(client, "TavolinHelp"), nullptr);
    EXPECT_EQ(active(), board);
    EXPECT_EQ(TextOf(control("Label8")), " " + std::to_string(total));

    command(std::nullopt, "mnuAbout");
    // About, unlike Help, replaces the windows that were open.
    EXPECT_EQ(ChildOfClass(client, "TavolinBoard"), nullptr);
    EXPECT_EQ(ChildOfClass(client, "TavolinWelcome"), nullptr);
    HWND about = ChildOfClass(client, "TavolinAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(TextOf(about), "About Tavolin");
    // OK closes its window once the click has been handled: the window goes a moment later.
    ::SendMessageA(::GetDlgItem(about, ControlId(ChildKind::About, "cmdOK")), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&client] { return ChildOfClass(client, "TavolinAbout") == nullptr; }));
    // With About gone the welcome window is back and active. If neither existed, both sides would
    // be null, but an open window elsewhere would fail.
    EXPECT_EQ(active(), ChildOfClass(client, "TavolinWelcome"));

    // Exit is posted as a click on the menu would be, and the program ends by itself.
    ::PostMessageA(frame, WM_COMMAND, static_cast<WPARAM>(MenuCommandId(std::nullopt, "mnuExit")), 0);
    // Allows 10 seconds. A program that has not ended gives -1, and one that ended with an error
    // its own code, so 0 means a normal end.
    EXPECT_EQ(program.WaitForEnd(10000), 0);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest has taken its own options out of argv by now, so the first argument left is the
    // program's path.
    if (argc > 1) {
        ProgramPath = argv[1];
    }
    return RUN_ALL_TESTS();
}
