// SPDX-License-Identifier: MIT
// The frame of the Windows face: the navigation through real MDI children, the
// menu that a child brings into the menu bar, the close box, and Exit.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/NavigationCases.h"
#include "tests/face/win32/FaceFixture.h"

namespace {

std::vector<std::string> CaptionsOf(const std::vector<MenuItem>& menu) {
    std::vector<std::string> captions;
    captions.reserve(menu.size());
    for (const MenuItem& item : menu) {
        captions.push_back(item.caption);
    }
    return captions;
}

// Compared in this order, left to right. While Help is in front its single Exit replaces all four.
const std::vector<std::string> FrameMenu{"Start", "Help", "About", "Exit"};
const std::vector<std::string> HelpMenu{"Exit"};

class NavigationTest : public FaceTest, public ::testing::WithParamInterface<NavigationCase> {
protected:
    // The step as the window system delivers it.
    void Take(const NavigationStep& step) {
        HWND child = frame->Child(step.child);
        switch (step.kind) {
        case NavigationStep::Kind::Command: {
            const CommandPlace place = PlaceOf(step.action);
            if (!place.menuItem) {
                Click(*place.window, place.name);
            } else {
                ::SendMessageW(frame->Handle(), WM_COMMAND,
                               static_cast<WPARAM>(MenuCommandId(place.window, place.name)), 0);
            }
            break;
        }
        case NavigationStep::Kind::Close:
            // What the close box, the control menu's Close and Ctrl+F4 send.
            ASSERT_NE(child, nullptr);
            ::SendMessageW(child, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case NavigationStep::Kind::Activate:
            ASSERT_NE(child, nullptr);
            ::SendMessageW(frame->Client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
            break;
        case NavigationStep::Kind::Minimize:
            ASSERT_NE(child, nullptr);
            ::SendMessageW(child, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            break;
        }
        Pump();
    }

    // The open children in the client's stacking order, front last.
    [[nodiscard]] std::vector<ChildKind> Stacked() const {
        std::vector<ChildKind> stack;
        for (HWND window = ::GetWindow(frame->Client(), GW_CHILD); window != nullptr;
             window = ::GetWindow(window, GW_HWNDNEXT)) {
            for (const ChildKind kind : AllChildKinds) {
                if (frame->Child(kind) == window) {
                    stack.insert(stack.begin(), kind);
                }
            }
        }
        return stack;
    }
};

TEST_P(NavigationTest, OpensClosesAndActivatesRealChildren) {
    const NavigationCase& row = GetParam();
    for (const NavigationStep& step : row.steps) {
        Take(step);
    }
    std::vector<ChildKind> inOrder = row.open;
    std::sort(inOrder.begin(), inOrder.end());
    EXPECT_EQ(OpenKinds(), inOrder);
    // A minimized child's icon lies wherever the window system puts it: the order that shows is
    // the others'.
    const auto minimized = [this](ChildKind kind) { return ::IsIconic(frame->Child(kind)) != 0; };
    std::vector<ChildKind> shown = Stacked();
    std::vector<ChildKind> expected = row.open;
    shown.erase(std::remove_if(shown.begin(), shown.end(), minimized), shown.end());
    expected.erase(std::remove_if(expected.begin(), expected.end(), minimized), expected.end());
    EXPECT_EQ(shown, expected);
    const ChildKind active = row.open.back();
    ASSERT_NE(frame->Child(active), nullptr);
    EXPECT_EQ(Active(), frame->Child(active));
    EXPECT_EQ(MenuTexts(), CaptionsOf(row.menuOwner ? DesignOf(*row.menuOwner).menu : FrameDesign().menu));
    // The face and the rules agree on what is open.
    EXPECT_EQ(frame->Rules().Active(), active);
    // The child in front has the keyboard.
    HWND focus = ::GetFocus();
    EXPECT_TRUE(focus == frame->Child(active) || ::IsChild(frame->Child(active), focus) != 0);
    EXPECT_EQ(quitPosted, EndsTheProgram(row));
}

// Every step of the navigation table that a user can take here.
INSTANTIATE_TEST_SUITE_P(Rows, NavigationTest, ::testing::ValuesIn(UserNavigationCases()),
                         [](const ::testing::TestParamInfo<NavigationCase>& info) {
                             return info.param.name;
                         });

// A child without a close box ignores the window system's request to close it, whether it
// comes as the message itself or as Ctrl+F4 on the active child.
TEST_F(FaceTest, ChildrenWithoutACloseBoxStayOpen) {
    Menu("mnuStart");
    ::SendMessageW(frame->Child(ChildKind::Board), WM_CLOSE, 0, 0);
    ::SendMessageW(frame->Child(ChildKind::Welcome), WM_CLOSE, 0, 0);
    Pump();
    // What TranslateMDISysAccel makes of Ctrl+F4 on the active child.
    ::SendMessageW(Active(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_EQ(OpenKinds(), (std::vector<ChildKind>{ChildKind::Welcome, ChildKind::Board}));
    EXPECT_EQ(Active(), frame->Child(ChildKind::Board));
}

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
    frame.reset();
    Pump();
    frame = std::make_unique<FrameWindow>(board, fakes.services, lamps, accessibility);
    EXPECT_TRUE(::IsZoomed(frame->Handle()) != 0);
    const auto clientSize = [](HWND window) {
        RECT area{};
        ::GetClientRect(window, &area);
        return std::pair<LONG, LONG>{area.right, area.bottom};
    };
    const auto frameSize = clientSize(frame->Handle());
    const auto welcomeSize = clientSize(frame->Child(ChildKind::Welcome));
    SizesGiven().clear();
    HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROC, RecordSizes, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    frame->ShowMaximized();
    Pump();
    ::UnhookWindowsHookEx(hook);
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
