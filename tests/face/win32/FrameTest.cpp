// SPDX-License-Identifier: MIT
// The frame of the Windows face: the navigation through real MDI children, the
// menu that a child brings into the menu bar, the close box, and Exit.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/face/win32/FaceFixture.h"

namespace {

// Drives the real frame with menu commands, clicks and window messages, and checks which children
// are open, which is in front and what the menu bar shows. NavigationTest works from a table: Do
// turns the steps of a NavigationRow into input one after another, and the state is compared once,
// after the last step. The tests behind it look at captions and styles, the sizes given while the
// frame is shown, the menu following the active child, and the ways to end the program. Messages
// sent straight to a window are followed by Pump, so that whatever they queued is handled before
// the next check.
enum class Step { Start, Help, About, Ok, HelpExit, HelpCloseBox, HelpMinimize, BoardCloseBox, BoardCtrlF4 };

struct NavigationRow {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::vector<Step> steps;
    std::vector<ChildKind> open; // in the order of AllChildKinds
    ChildKind active;
    std::vector<std::string> menu;
};

// GoogleTest finds this through the type's namespace and prints the row's name in a failure
// instead of its bytes.
std::ostream& operator<<(std::ostream& out, const NavigationRow& row) {
    return out << row.name;
}

// Compared in this order, left to right. While Help is in front its single Exit replaces all four.
const std::vector<std::string> FrameMenu{"Start", "Help", "About", "Exit"};
const std::vector<std::string> HelpMenu{"Exit"};

class NavigationTest : public FaceTest, public ::testing::WithParamInterface<NavigationRow> {
protected:
    // Children are looked up when their step runs, not once for the row: in AboutOverHelp the Help
    // window is closed and opened again, so the second one is a new window.
    void Do(Step step) {
        switch (step) {
        case Step::Start:
            Menu("mnuStart");
            break;
        case Step::Help:
            Menu("mnuHelp");
            break;
        case Step::About:
            Menu("mnuAbout");
            break;
        case Step::Ok:
            Click(ChildKind::About, "cmdOK");
            break;
        case Step::HelpExit:
            HelpExit();
            break;
        // A click on the close box arrives as this system command, from which the default handling
        // makes WM_CLOSE.
        case Step::HelpCloseBox:
            ::SendMessageW(frame->Child(ChildKind::Help), WM_SYSCOMMAND, SC_CLOSE, 0);
            Pump();
            break;
        case Step::HelpMinimize:
            ::SendMessageW(frame->Child(ChildKind::Help), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            Pump();
            break;
        // WM_CLOSE goes straight to the board, past any close box, so the row shows that the board
        // itself declines to close and not merely that the box is missing.
        case Step::BoardCloseBox:
            ::SendMessageW(frame->Child(ChildKind::Board), WM_CLOSE, 0, 0);
            Pump();
            break;
        case Step::BoardCtrlF4:
            // What TranslateMDISysAccel makes of Ctrl+F4 on the active child.
            ::SendMessageW(Active(), WM_SYSCOMMAND, SC_CLOSE, 0);
            Pump();
            break;
        }
    }
};

TEST_P(NavigationTest, OpensClosesAndActivatesRealChildren) {
    const NavigationRow& row = GetParam();
    for (const Step step : row.steps) {
        Do(step);
    }
    EXPECT_EQ(OpenKinds(), row.open);
    // Stops the test here because the checks below use this handle, and two null handles would
    // compare equal.
    ASSERT_NE(frame->Child(row.active), nullptr);
    EXPECT_EQ(Active(), frame->Child(row.active));
    EXPECT_EQ(MenuTexts(), row.menu);
    // The face and the rules agree on what is open.
    EXPECT_EQ(frame->Rules().Active(), row.active);
    // The child in front has the keyboard.
    HWND focus = ::GetFocus();
    // The focus may be on the child itself or on a control in it. IsChild is false for the window
    // itself, hence both halves.
    EXPECT_TRUE(focus == frame->Child(row.active) || ::IsChild(frame->Child(row.active), focus) != 0);
    EXPECT_FALSE(quitPosted);
}

// The row without steps shows that loading the frame opens Welcome. In
// MinimizedHelpGivesWayToTheBoard, Help stays in the open list, yet the board is active and the
// frame's four entries are back. In AboutOverHelp, About closes Welcome but leaves Help open, so
// the list is Help, About.
INSTANTIATE_TEST_SUITE_P(
    Rows, NavigationTest,
    ::testing::Values(
        NavigationRow{"Load", {}, {ChildKind::Welcome}, ChildKind::Welcome, FrameMenu},
        NavigationRow{
            "Start", {Step::Start}, {ChildKind::Welcome, ChildKind::Board}, ChildKind::Board, FrameMenu},
        NavigationRow{"StartTwice",
                      {Step::Start, Step::Start},
                      {ChildKind::Welcome, ChildKind::Board},
                      ChildKind::Board,
                      FrameMenu},
        NavigationRow{"StartHelp",
                      {Step::Start, Step::Help},
                      {ChildKind::Welcome, ChildKind::Board, ChildKind::Help},
                      ChildKind::Help,
                      HelpMenu},
        NavigationRow{"HelpExitBringsTheBoardBack",
                      {Step::Start, Step::Help, Step::HelpExit},
                      {ChildKind::Welcome, ChildKind::Board},
                      ChildKind::Board,
                      FrameMenu},
        NavigationRow{"HelpCloseBoxBringsTheBoardBack",
                      {Step::Start, Step::Help, Step::HelpCloseBox},
                      {ChildKind::Welcome, ChildKind::Board},
                      ChildKind::Board,
                      FrameMenu},
        NavigationRow{"MinimizedHelpGivesWayToTheBoard",
                      {Step::Start, Step::Help, Step::HelpMinimize},
                      {ChildKind::Welcome, ChildKind::Board, ChildKind::Help},
                      ChildKind::Board,
                      FrameMenu},
        NavigationRow{"BoardHasNoCloseBox",
                      {Step::Start, Step::BoardCloseBox, Step::BoardCtrlF4},
                      {ChildKind::Welcome, ChildKind::Board},
                      ChildKind::Board,
                      FrameMenu},
        NavigationRow{"AboutClosesBoardAndWelcome",
                      {Step::Start, Step::About},
                      {ChildKind::About},
                      ChildKind::About,
                      FrameMenu},
        NavigationRow{"AboutOverHelp",
                      {Step::Help, Step::HelpCloseBox, Step::Help, Step::About},
                      {ChildKind::Help, ChildKind::About},
                      ChildKind::About,
                      FrameMenu},
        NavigationRow{"OkBringsWelcomeBack",
                      {Step::Start, Step::About, Step::Ok},
                      {ChildKind::Welcome},
                      ChildKind::Welcome,
                      FrameMenu},
        NavigationRow{"AboutTwice",
                      {Step::About, Step::Start, Step::About},
                      {ChildKind::About},
                      ChildKind::About,
                      FrameMenu}),
    [](const ::testing::TestParamInfo<NavigationRow>& info) { return std::string(info.param.name); });

TEST_F(FaceTest, FrameIsTheDesignedMdiFrame) {
    // The longest caption read here, "Binary Numbers - [Binary Number System]", has 39 characters
    // and fits with its terminator; a longer one would be cut at 63.
    char caption[64] = {};
    ::GetWindowTextA(frame->Handle(), caption, sizeof(caption));
    // A maximized child's caption stands beside the frame's, as in every MDI frame.
    EXPECT_STREQ(caption, "Binary Numbers - [Welcome]");
    EXPECT_TRUE(::IsZoomed(frame->Handle()) != 0);
    char className[64] = {};
    ::GetClassNameA(frame->Client(), className, sizeof(className));
    EXPECT_STREQ(className, "MDIClient");
    // The welcome and board windows fill the frame with no caption buttons of their own.
    Menu("mnuStart");
    ::GetWindowTextA(frame->Handle(), caption, sizeof(caption));
    EXPECT_STREQ(caption, "Binary Numbers - [Binary Number System]");
    EXPECT_TRUE(::IsZoomed(frame->Child(ChildKind::Board)) != 0);
    // A maximized child with WS_SYSMENU would bring its window buttons into the frame's menu bar.
    EXPECT_EQ(::GetWindowLongW(frame->Child(ChildKind::Board), GWL_STYLE) & WS_SYSMENU, 0);
    Menu("mnuAbout");
    // About is not maximized, so its caption is not merged into the frame's and is read from its
    // own window. Without WS_THICKFRAME it has no border to drag.
    EXPECT_FALSE(::IsZoomed(frame->Child(ChildKind::About)) != 0);
    EXPECT_EQ(::GetWindowLongW(frame->Child(ChildKind::About), GWL_STYLE) & (WS_SYSMENU | WS_THICKFRAME), 0);
    ::GetWindowTextA(frame->Child(ChildKind::About), caption, sizeof(caption));
    EXPECT_STREQ(caption, "About Tavolin");
}

// Sizes given to windows of this thread while the hook is on, by window.
std::vector<std::pair<HWND, SIZE>>& SizesGiven() {
    // A hook procedure is given no data of its own, so the record is a static that the hook and
    // the test both reach. The test empties it before the hook goes on.
    static std::vector<std::pair<HWND, SIZE>> sizes;
    return sizes;
}

LRESULT CALLBACK RecordSizes(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // A negative code must be passed on unexamined, and a minimized window's WM_SIZE carries no
    // size to compare.
    if (code == HC_ACTION && sent->message == WM_SIZE && sent->wParam != SIZE_MINIMIZED) {
        // The low word is the client width and the high word the height: 0x03000400 is 1024 by
        // 768.
        SizesGiven().emplace_back(sent->hwnd, SIZE{LOWORD(sent->lParam), HIWORD(sent->lParam)});
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The frame opens maximized and is made so: the frame and the welcome window its load opens
// already have the size they are shown in, and showing them resizes and lays out nothing.
// Restored, the frame keeps its minimum.
TEST_F(FaceTest, FrameIsMadeMaximizedAndRestoresToItsMinimumAtLeast) {
    // The fixture's frame goes first, as the new one uses the same board, services, lamps and
    // annotations. The new one is measured before ShowMaximized is called.
    frame.reset();
    Pump();
    frame = std::make_unique<MDIForm>(board, fakes.services, lamps, accessibility);
    EXPECT_TRUE(::IsZoomed(frame->Handle()) != 0);
    // A client rectangle starts at 0,0, so right and bottom are width and height, the same measure
    // that WM_SIZE carries.
    const auto clientSize = [](HWND window) {
        RECT area{};
        ::GetClientRect(window, &area);
        return std::pair<LONG, LONG>{area.right, area.bottom};
    };
    const auto frameSize = clientSize(frame->Handle());
    const auto welcomeSize = clientSize(frame->Child(ChildKind::Welcome));
    SizesGiven().clear();
    // Set after both sizes were read and removed before they are compared, so only what happens
    // during showing is recorded. A hook on the own thread needs no module handle.
    HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROC, RecordSizes, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    frame->ShowMaximized();
    Pump();
    ::UnhookWindowsHookEx(hook);
    // A WM_SIZE during showing is accepted as long as it repeats the size the window already had.
    // Sizes of other windows are passed over.
    for (const auto& [window, size] : SizesGiven()) {
        const std::pair<LONG, LONG> given{size.cx, size.cy};
        if (window == frame->Handle()) {
            EXPECT_EQ(given, frameSize);
        } else if (window == frame->Child(ChildKind::Welcome)) {
            EXPECT_EQ(given, welcomeSize);
        }
    }

    const auto [width, height] = frame->MinimumSize();
    ::ShowWindow(frame->Handle(), SW_RESTORE);
    Pump();
    EXPECT_FALSE(::IsZoomed(frame->Handle()) != 0);
    // The minimum is held against the outer rectangle, caption and borders included, not the
    // client area.
    RECT restored{};
    ::GetWindowRect(frame->Handle(), &restored);
    EXPECT_GE(restored.right - restored.left, width);
    EXPECT_GE(restored.bottom - restored.top, height);
}

// WM_MDINEXT with an lParam of 0 goes to the child after the one named, while WM_MDIACTIVATE names
// the child to activate. Neither passes through a menu command, so the menu bar has to follow the
// activation itself.
TEST_F(FaceTest, HelpShowsItsOwnMenuWhileInFrontOnly) {
    Menu("mnuStart");
    Menu("mnuHelp");
    EXPECT_EQ(MenuTexts(), HelpMenu);
    // The user brings the board to the front (Ctrl+F6): the frame's menu comes back.
    ::SendMessageW(frame->Client(), WM_MDINEXT, reinterpret_cast<WPARAM>(frame->Child(ChildKind::Help)), 0);
    Pump();
    EXPECT_EQ(Active(), frame->Child(ChildKind::Board));
    EXPECT_EQ(MenuTexts(), FrameMenu);
    ::SendMessageW(frame->Client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame->Child(ChildKind::Help)),
                   0);
    Pump();
    EXPECT_EQ(MenuTexts(), HelpMenu);
}

TEST_F(FaceTest, ExitEndsTheProgramAtOnce) {
    Menu("mnuStart");
    Menu("mnuExit");
    // Run is called below; if the rules had not ended, it could wait for messages and hang the
    // test.
    ASSERT_TRUE(frame->Rules().Ended());
    EXPECT_TRUE(quitPosted);
    EXPECT_EQ(frame->Run(), 0); // returns at once
    // Nothing after Exit reaches the rules.
    Menu("mnuHelp");
    EXPECT_EQ(frame->Child(ChildKind::Help), nullptr);
}

TEST_F(FaceTest, FrameCloseBoxEndsTheProgram) {
    ::SendMessageW(frame->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_TRUE(frame->Rules().Ended());
    EXPECT_TRUE(quitPosted);
}

} // namespace
