// SPDX-License-Identifier: MIT
// tavolin.exe from the outside, as another program or a user sees it: started
// on its own, found with FindWindow and EnumChildWindows, driven with
// WM_COMMAND (menu) and BM_CLICK, read with WM_GETTEXT, ended with Exit;
// also while the user has one of its menus open.
// Menus of another process cannot be read under Wine, so the menu commands
// are sent by their numbers.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "forms/Forms.h"
#include "tests/common/MenuCommandIds.h"

namespace {

std::string g_programPath;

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

// Whether the condition came true within a few seconds, however long each asking takes.
template <class Condition> bool WaitUntil(const Condition& condition) {
    const ULONGLONG start = ::GetTickCount64();
    do {
        if (condition()) {
            return true;
        }
        ::Sleep(50);
    } while (::GetTickCount64() - start < 5000);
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
    ASSERT_FALSE(g_programPath.empty()) << "usage: drive_tavolin PATH-OF-tavolin.exe";
    RunningProgram program(g_programPath);
    ASSERT_TRUE(program.started) << g_programPath;
    HWND frame = WaitForFrame(program.Id());
    ASSERT_NE(frame, nullptr) << "no frame window appeared";
    HWND client = ChildOfClass(frame, "MDIClient");
    ASSERT_NE(client, nullptr);
    const auto active = [client] {
        return reinterpret_cast<HWND>(::SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
    };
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
    for (const int n : {1, 3, 5, 12, 17, 24, 31}) {
        ::SendMessageA(control(BoardForm::SwitchButtonName(n)), BM_CLICK, 0, 0);
        total |= 1U << static_cast<unsigned>(n - 1);
        EXPECT_EQ(TextOf(control(BoardForm::SwitchButtonName(n))), "On");
    }
    std::string binary;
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
    command(ChildKind::Help, "mnuExit");
    EXPECT_EQ(ChildOfClass(client, "TavolinHelp"), nullptr);
    EXPECT_EQ(active(), board);
    EXPECT_EQ(TextOf(control("Label8")), " " + std::to_string(total));

    command(std::nullopt, "mnuAbout");
    EXPECT_EQ(ChildOfClass(client, "TavolinBoard"), nullptr);
    EXPECT_EQ(ChildOfClass(client, "TavolinWelcome"), nullptr);
    HWND about = ChildOfClass(client, "TavolinAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(TextOf(about), "About Tavolin");
    // OK closes its window once the click has been handled: the window goes a moment later.
    ::SendMessageA(::GetDlgItem(about, ControlId(ChildKind::About, "cmdOK")), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&client] { return ChildOfClass(client, "TavolinAbout") == nullptr; }));
    EXPECT_EQ(active(), ChildOfClass(client, "TavolinWelcome"));

    // Exit is posted as a click on the menu would be, and the program ends by itself.
    ::PostMessageA(frame, WM_COMMAND, static_cast<WPARAM>(MenuCommandId(std::nullopt, "mnuExit")), 0);
    EXPECT_EQ(program.WaitForEnd(10000), 0);
}

// Whether the program's thread is in a menu loop, from the state the window system keeps of it.
bool MenuTracked(DWORD thread) {
    GUITHREADINFO state{};
    state.cbSize = sizeof(state);
    return ::GetGUIThreadInfo(thread, &state) != 0 && (state.flags & GUI_INMENUMODE) != 0;
}

// A drop-down menu shown by the program: a window of the system's menu class.
bool PopupOpen(DWORD thread) {
    bool open = false;
    ::EnumThreadWindows(
        thread,
        [](HWND window, LPARAM found) -> BOOL {
            char name[16] = {};
            ::GetClassNameA(window, name, sizeof(name));
            if (std::string(name) == "#32768" && ::IsWindowVisible(window) != 0) {
                *reinterpret_cast<bool*>(found) = true;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&open));
    return open;
}

// A key pressed and released as the keyboard would give it to the program's focus window; with alt,
// as a system key.
void PostKey(DWORD thread, UINT key, bool alt = false) {
    GUITHREADINFO state{};
    state.cbSize = sizeof(state);
    ::GetGUIThreadInfo(thread, &state);
    const UINT scan = ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 16U;
    const UINT pressed = 1U | scan | (alt ? 1U << 29U : 0U);
    HWND target = state.hwndFocus != nullptr ? state.hwndFocus : state.hwndActive;
    ::PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, static_cast<LPARAM>(pressed));
    ::PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, static_cast<LPARAM>(pressed | 0xC0000000U));
}

// What the window answers within a few seconds, or nothing when it does not answer.
std::optional<LRESULT> Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR answer = 0;
    if (::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 3000, &answer) == 0) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(answer);
}

// Another program, an automation or screen-reader tool, acts on the frame while the user has a menu
// of it open. The program is ended from here, never waited for without a limit.
class MenuFromOutsideTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(g_programPath.empty()) << "usage: drive_tavolin PATH-OF-tavolin.exe";
        ASSERT_TRUE(program.started) << g_programPath;
        frame = WaitForFrame(program.Id());
        ASSERT_NE(frame, nullptr) << "no frame window appeared";
        client = ChildOfClass(frame, "MDIClient");
        ASSERT_NE(client, nullptr);
        thread = ::GetWindowThreadProcessId(frame, nullptr);
    }

    void Command(std::optional<ChildKind> owner, const char* item) const {
        Ask(frame, WM_COMMAND, static_cast<WPARAM>(MenuCommandId(owner, item)));
    }
    [[nodiscard]] HWND Active() const {
        return reinterpret_cast<HWND>(Ask(client, WM_MDIGETACTIVE).value_or(0));
    }
    // Alt: the menu bar in keyboard mode; with Enter after it, its first menu open.
    void OpenMenu(bool dropDown) const {
        PostKey(thread, VK_MENU, true);
        ASSERT_TRUE(WaitUntil([this] { return MenuTracked(thread); })) << "Alt gave no menu";
        if (dropDown) {
            PostKey(thread, VK_RETURN);
            ASSERT_TRUE(WaitUntil([this] { return PopupOpen(thread); })) << "Enter opened no menu";
        }
    }

    RunningProgram program{g_programPath};
    HWND frame = nullptr;
    HWND client = nullptr;
    DWORD thread = 0;
};

enum class Act { ActivateBoard, NextChild, MenuAbout, AboutOk, HelpExit, HelpCloseBox };

struct ActRow {
    const char* name;
    const char* before; // chosen from the frame's menu ahead of Help
    Act act;
    const char* front; // the class of the child in front afterwards
};

std::ostream& operator<<(std::ostream& out, const ActRow& row) {
    return out << row.name;
}

class MenuOpenWhileChildrenChangeTest : public MenuFromOutsideTest,
                                        public ::testing::WithParamInterface<ActRow> {};

// Then Help, Alt, Enter: the help window's control menu is open from the menu bar. Another program
// acts, and Left moves in the menu.
TEST_P(MenuOpenWhileChildrenChangeTest, ProgramKeepsAnsweringAndCarriesItOut) {
    const ActRow& row = GetParam();
    Command(std::nullopt, row.before);
    HMENU frameMenu = ::GetMenu(frame);
    Command(std::nullopt, "mnuHelp");
    HWND help = ChildOfClass(client, "TavolinHelp");
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(Active(), help);
    ASSERT_NE(::GetMenu(frame), frameMenu);
    ASSERT_NO_FATAL_FAILURE(OpenMenu(true));

    switch (row.act) {
    case Act::ActivateBoard:
        Ask(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(ChildOfClass(client, "TavolinBoard")));
        break;
    case Act::NextChild:
        Ask(client, WM_MDINEXT, reinterpret_cast<WPARAM>(help));
        break;
    case Act::MenuAbout:
        Command(std::nullopt, "mnuAbout");
        break;
    case Act::AboutOk:
        Ask(::GetDlgItem(ChildOfClass(client, "TavolinAbout"), ControlId(ChildKind::About, "cmdOK")),
            BM_CLICK);
        break;
    case Act::HelpExit:
        Command(ChildKind::Help, "mnuExit");
        break;
    case Act::HelpCloseBox:
        Ask(help, WM_SYSCOMMAND, SC_CLOSE);
        break;
    }
    PostKey(thread, VK_LEFT);
    const std::string front = row.front;
    EXPECT_TRUE(WaitUntil([this, &front] {
        HWND active = Active();
        return active != nullptr && active == ChildOfClass(client, front);
    })) << "not in front: "
        << front;
    ASSERT_TRUE(Ask(frame, WM_NULL).has_value()) << "the program no longer answers";
    EXPECT_FALSE(MenuTracked(thread));
    EXPECT_EQ(::GetMenu(frame), frameMenu) << "the help window's menu still stands";
    // The frame's menu works again.
    Command(std::nullopt, "mnuStart");
    EXPECT_NE(ChildOfClass(client, "TavolinBoard"), nullptr);
    ::PostMessageW(frame, WM_COMMAND, static_cast<WPARAM>(MenuCommandId(std::nullopt, "mnuExit")), 0);
    EXPECT_EQ(program.WaitForEnd(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MenuOpenWhileChildrenChangeTest,
    ::testing::Values(ActRow{"BoardActivated", "mnuStart", Act::ActivateBoard, "TavolinBoard"},
                      ActRow{"NextChild", "mnuStart", Act::NextChild, "TavolinBoard"},
                      ActRow{"MenuAbout", "mnuStart", Act::MenuAbout, "TavolinAbout"},
                      ActRow{"AboutOk", "mnuAbout", Act::AboutOk, "TavolinWelcome"},
                      ActRow{"HelpExit", "mnuStart", Act::HelpExit, "TavolinBoard"},
                      ActRow{"HelpCloseBox", "mnuStart", Act::HelpCloseBox, "TavolinBoard"}),
    [](const ::testing::TestParamInfo<ActRow>& info) { return std::string(info.param.name); });

enum class Ending { ExitSent, ExitPosted, CloseBox };

struct EndingRow {
    const char* name;
    bool dropDown; // a menu open, not only the menu bar in keyboard mode
    Ending ending;
};

std::ostream& operator<<(std::ostream& out, const EndingRow& row) {
    return out << row.name;
}

class MenuOpenWhileExitTest : public MenuFromOutsideTest, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(MenuOpenWhileExitTest, ProgramEnds) {
    Command(std::nullopt, "mnuStart");
    if (GetParam().dropDown) {
        Command(std::nullopt, "mnuHelp");
    }
    ASSERT_NO_FATAL_FAILURE(OpenMenu(GetParam().dropDown));
    const auto exit = static_cast<WPARAM>(MenuCommandId(std::nullopt, "mnuExit"));
    switch (GetParam().ending) {
    case Ending::ExitSent:
        Ask(frame, WM_COMMAND, exit);
        break;
    case Ending::ExitPosted:
        ::PostMessageW(frame, WM_COMMAND, exit, 0);
        break;
    case Ending::CloseBox:
        Ask(frame, WM_SYSCOMMAND, SC_CLOSE);
        break;
    }
    EXPECT_EQ(program.WaitForEnd(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuOpenWhileExitTest,
                         ::testing::Values(EndingRow{"KeyboardModeExitSent", false, Ending::ExitSent},
                                           EndingRow{"KeyboardModeExitPosted", false, Ending::ExitPosted},
                                           EndingRow{"KeyboardModeCloseBox", false, Ending::CloseBox},
                                           EndingRow{"MenuOpenExitSent", true, Ending::ExitSent},
                                           EndingRow{"MenuOpenExitPosted", true, Ending::ExitPosted},
                                           EndingRow{"MenuOpenCloseBox", true, Ending::CloseBox}),
                         [](const ::testing::TestParamInfo<EndingRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        g_programPath = argv[1];
    }
    return RUN_ALL_TESTS();
}
