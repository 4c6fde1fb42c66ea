// SPDX-License-Identifier: MIT
// The Windows face on screens of other densities and at the user's zoom: where the
// controls stand, their fonts, the lamps' pictures, the marks over the binary
// readout's digits, the scroll bars of a child smaller than its content, and the
// frame's smallest size.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/Readout.h"

#include "face/win32/WindowBuilder.h"
#include "face/win32/WindowFonts.h"
#include "forms/Layout.h"
#include "platform/win32/Utf16.h"
#include "tests/common/LanguageScope.h"
#include "tests/face/win32/FaceFixture.h"

namespace {

class ScaleTest : public FaceTest {
protected:
    void Flip(int n) { Click(ChildKind::Board, BoardForm::SwitchButtonName(n)); }
    // What a per-monitor aware frame hears when it moves to a screen of another DPI.
    void MoveToDpi(int dpi) {
        RECT outer{};
        ::GetWindowRect(frame->Handle(), &outer);
        ::SendMessageW(frame->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                       reinterpret_cast<LPARAM>(&outer));
        Pump();
    }
    // A key pressed with Ctrl held.
    void CtrlKey(UINT key) {
        std::array<BYTE, 256> keys{};
        ::GetKeyboardState(keys.data());
        const BYTE before = keys[VK_CONTROL];
        keys[VK_CONTROL] = 0x80;
        ::SetKeyboardState(keys.data());
        Key(key);
        keys[VK_CONTROL] = before;
        ::SetKeyboardState(keys.data());
    }
    void CtrlWheel(int delta) {
        ::PostMessageW(::GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, delta), 0);
        Pump();
    }
    // The control's rectangle in its window's content, wherever it is scrolled to.
    [[nodiscard]] RECT ContentRect(ChildKind kind, const std::string& control) const {
        RECT rect = Rect(kind, control);
        ::OffsetRect(&rect, ::GetScrollPos(frame->Child(kind), SB_HORZ),
                     ::GetScrollPos(frame->Child(kind), SB_VERT));
        return rect;
    }
    // The colour at the far corner of the lamp's picture drawn scaled to picture x picture pixels,
    // or of the lamp's box if that is smaller.
    [[nodiscard]] std::uint32_t FarPixel(int n, int picture) const {
        RECT box{};
        ::GetClientRect(ControlWindow(ChildKind::Board, BoardForm::LampName(n)), &box);
        return LampPixel(n, std::min<int>(picture, box.right) - 1, std::min<int>(picture, box.bottom) - 1);
    }
    // The control's rectangle in its window's client area.
    [[nodiscard]] RECT Rect(ChildKind kind, const std::string& control) const {
        RECT rect{};
        ::GetWindowRect(ControlWindow(kind, control), &rect);
        ::MapWindowPoints(nullptr, frame->Child(kind), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    [[nodiscard]] LONG FontHeight(ChildKind kind, const std::string& control) const {
        auto* font = reinterpret_cast<HFONT>(::SendMessageW(ControlWindow(kind, control), WM_GETFONT, 0, 0));
        LOGFONTW logical{};
        EXPECT_NE(::GetObjectW(font, sizeof(logical), &logical), 0) << control;
        return logical.lfHeight;
    }
    // Every control's rectangle in the content and its font height, in the design's order.
    [[nodiscard]] std::vector<LONG> Geometry(ChildKind kind) const {
        std::vector<LONG> all;
        for (const Control& control : DesignOf(kind).controls) {
            const RECT rect = ContentRect(kind, control.name);
            all.insert(all.end(), {rect.left, rect.top, rect.right, rect.bottom});
            if (control.kind != ControlKind::Line && control.kind != ControlKind::Picture) {
                all.push_back(FontHeight(kind, control.name));
            }
        }
        return all;
    }
    [[nodiscard]] bool HasScrollBar(ChildKind kind, int bar) const {
        SCROLLBARINFO info{};
        info.cbSize = sizeof(info);
        ::GetScrollBarInfo(frame->Child(kind), bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &info);
        return (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
    }
    // The control lies wholly inside its window's client area, where the user sees it.
    [[nodiscard]] ::testing::AssertionResult InView(ChildKind kind, const std::string& control) const {
        RECT area{};
        ::GetClientRect(frame->Child(kind), &area);
        const RECT rect = Rect(kind, control);
        if (rect.left >= 0 && rect.top >= 0 && rect.right <= area.right && rect.bottom <= area.bottom) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << control << " at " << rect.left << "," << rect.top << "-" << rect.right << "," << rect.bottom
               << " outside 0,0-" << area.right << "," << area.bottom;
    }
    // Where the centre of a character of a label's text is drawn, twice over, in the window's client area.
    [[nodiscard]] int CharacterCentre2(ChildKind kind, const std::string& control, int character) const {
        HWND label = ControlWindow(kind, control);
        const std::wstring text = Widen(Text(kind, control));
        HDC dc = ::GetDC(label);
        HGDIOBJ before = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
        SIZE upTo{};
        SIZE itself{};
        ::GetTextExtentPoint32W(dc, text.c_str(), character, &upTo);
        ::GetTextExtentPoint32W(dc, text.c_str() + character, 1, &itself);
        ::SelectObject(dc, before);
        ::ReleaseDC(label, dc);
        return (2 * (Rect(kind, control).left + upTo.cx)) + itself.cx;
    }
    // The scale the children are drawn at.
    [[nodiscard]] DisplayScale Scale() const { return frame->Scale(); }
};

class DpiTest : public ScaleTest, public ::testing::WithParamInterface<int> {};

TEST_P(DpiTest, ControlsFontsAndLampsFollowTheDpi) {
    Menu("mnuStart");
    const std::vector<LONG> first = Geometry(ChildKind::Board);
    const int start = Scale().dpi;
    const int dpi = GetParam();
    MoveToDpi(dpi);
    const RECT button = ContentRect(ChildKind::Board, "Command1");
    EXPECT_EQ(button.left, ::MulDiv(9960, dpi, 1440));
    EXPECT_EQ(button.top, ::MulDiv(2640, dpi, 1440));
    EXPECT_EQ(button.right - button.left, ::MulDiv(375, dpi, 1440));
    // Fonts are made for the DPI, not taken from those of another.
    EXPECT_EQ(FontHeight(ChildKind::Board, "Label1"), -std::lround(18.0 * dpi / 72));
    EXPECT_EQ(FontHeight(ChildKind::Board, "Command1"), -std::lround(8.25 * dpi / 72));

    // The 19-pixel picture keeps its share of the lamp's box.
    Flip(1);
    const int picture = ::MulDiv(19, dpi, 96);
    RECT box{};
    ::GetClientRect(ControlWindow(ChildKind::Board, BoardForm::LampName(1)), &box);
    EXPECT_EQ(FarPixel(1, picture), FileLit);
    if (picture < box.right && picture < box.bottom) {
        EXPECT_NE(LampPixel(1, picture, picture), FileLit);
    }

    // Back at the first DPI, the board is as it was.
    MoveToDpi(start);
    EXPECT_EQ(Geometry(ChildKind::Board), first);
}

// Every line of every label, the help's paragraphs among them, whole: no label cut short.
TEST_P(DpiTest, EveryLineOfEveryWindowIsShown) {
    MoveToDpi(GetParam());
    // The welcome window is open from the start; the about window closes the others.
    for (const auto& [kind, item] :
         {std::pair{ChildKind::Welcome, ""}, {ChildKind::Help, "mnuHelp"}, {ChildKind::About, "mnuAbout"}}) {
        if (*item != '\0') {
            Menu(item);
        }
        ASSERT_NE(frame->Child(kind), nullptr);
        for (const Control& control : DesignOf(kind).controls) {
            if (control.kind != ControlKind::Label || control.text.empty()) {
                continue;
            }
            HWND label = ControlWindow(kind, control.name);
            RECT area{};
            ::GetClientRect(label, &area);
            const std::wstring text = Widen(control.text);
            HDC dc = ::GetDC(label);
            HGDIOBJ before =
                ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
            RECT needed{0, 0, area.right, 0};
            ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                        DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK | DT_EXPANDTABS);
            ::SelectObject(dc, before);
            ::ReleaseDC(label, dc);
            EXPECT_GE(area.bottom, needed.bottom) << DesignOf(kind).name << " " << control.name;
        }
    }
}

TEST_P(DpiTest, FrameNeverSmallerThanTheBoardNorLargerThanTheScreen) {
    MoveToDpi(GetParam());
    const auto [width, height] = frame->MinimumSize();
    MONITORINFO screen{};
    screen.cbSize = sizeof(screen);
    ::GetMonitorInfoW(::MonitorFromWindow(frame->Handle(), MONITOR_DEFAULTTONEAREST), &screen);
    EXPECT_LE(width, screen.rcWork.right - screen.rcWork.left);
    EXPECT_LE(height, screen.rcWork.bottom - screen.rcWork.top);

    ::ShowWindow(frame->Handle(), SW_RESTORE);
    ::SetWindowPos(frame->Handle(), nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    RECT outer{};
    ::GetWindowRect(frame->Handle(), &outer);
    EXPECT_EQ(outer.right - outer.left, width);
    EXPECT_EQ(outer.bottom - outer.top, height);
    // Where the screen has room for it, the frame holds the whole board.
    WindowFonts fonts(DesignOf(ChildKind::Board));
    const PixelSize board =
        *LayOut(DesignOf(ChildKind::Board), {GetParam(), Zoom()}, fonts.Measure()).frameMinimum;
    const bool room = board.width < screen.rcWork.right - screen.rcWork.left - 40 &&
                      board.height < screen.rcWork.bottom - screen.rcWork.top - 80;
    if (room) {
        RECT client{};
        ::GetClientRect(frame->Client(), &client);
        EXPECT_GE(client.right, board.width);
        EXPECT_GE(client.bottom, board.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, DpiTest, ::testing::Values(96, 120, 144, 192),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param);
                         });

struct ZoomRow {
    const char* name;
    std::vector<UINT> keys; // with Ctrl
    std::vector<int> wheel; // then turns of the wheel with Ctrl, in its units
    int percent;
};

std::ostream& operator<<(std::ostream& out, const ZoomRow& row) {
    return out << row.name;
}

class ZoomTest : public ScaleTest, public ::testing::WithParamInterface<ZoomRow> {};

TEST_P(ZoomTest, StepsScaleTheDesignAndCtrl0RestoresItExactly) {
    const ZoomRow& row = GetParam();
    Menu("mnuStart");
    Flip(2);
    const std::vector<LONG> first = Geometry(ChildKind::Board);
    const bool scrolled = HasScrollBar(ChildKind::Board, SB_HORZ) || HasScrollBar(ChildKind::Board, SB_VERT);
    for (const UINT key : row.keys) {
        CtrlKey(key);
    }
    for (const int delta : row.wheel) {
        CtrlWheel(delta);
    }
    ASSERT_EQ(Scale().zoom.Percent(), row.percent);
    const int scaled = Scale().dpi * row.percent;
    const RECT button = ContentRect(ChildKind::Board, "Command1");
    EXPECT_EQ(button.left, ::MulDiv(9960, scaled, 144000));
    EXPECT_EQ(button.top, ::MulDiv(2640, scaled, 144000));
    EXPECT_EQ(button.right - button.left, ::MulDiv(375, scaled, 144000));
    EXPECT_EQ(FontHeight(ChildKind::Board, "Label1"), -std::lround(18.0 * scaled / 7200));
    // A lamp's picture fills the same share of its box, lit or dark.
    EXPECT_EQ(FarPixel(2, ::MulDiv(19, scaled, 9600)), FileLit);
    EXPECT_EQ(FarPixel(3, ::MulDiv(19, scaled, 9600)), FileDark);

    // Each mark stands over the digit of its switch.
    for (const auto& [mark, n] : {std::pair{"Label5", 32}, {"Label4", 24}, {"Label3", 16}, {"Label2", 8}}) {
        const RECT rect = Rect(ChildKind::Board, mark);
        EXPECT_LE(std::abs(rect.left + rect.right - CharacterCentre2(ChildKind::Board, "Label1", 32 - n)), 2)
            << mark;
    }

    CtrlKey('0');
    EXPECT_TRUE(Scale().zoom.IsNormal());
    EXPECT_EQ(Geometry(ChildKind::Board), first);
    EXPECT_EQ(HasScrollBar(ChildKind::Board, SB_HORZ) || HasScrollBar(ChildKind::Board, SB_VERT), scrolled);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ZoomTest,
    ::testing::Values(ZoomRow{"PlusOnce", {VK_OEM_PLUS}, {}, 110},
                      ZoomRow{"KeypadPlusTwice", {VK_ADD, VK_ADD}, {}, 125},
                      ZoomRow{"MinusToTheSmallest", std::vector<UINT>(8, VK_OEM_MINUS), {}, 50},
                      ZoomRow{"MinusThenPlus", {VK_OEM_MINUS, VK_OEM_MINUS, VK_OEM_PLUS}, {}, 90},
                      ZoomRow{"WheelTwoNotches", {}, {240}, 125},
                      ZoomRow{"WheelHalfNotchesAddUp", {}, {60, 60}, 110},
                      ZoomRow{"WheelDownThreeNotches", {}, {-360}, 75},
                      ZoomRow{"PlusToTheLargest", std::vector<UINT>(12, VK_OEM_PLUS), {}, 300}),
    [](const ::testing::TestParamInfo<ZoomRow>& info) { return std::string(info.param.name); });

TEST_F(ScaleTest, ZoomReachesWindowsOpenedLaterAndDialogsTakeTheirSize) {
    CtrlKey(VK_OEM_PLUS);
    CtrlKey(VK_OEM_PLUS);
    Menu("mnuAbout");
    const int scaled = Scale().dpi * 125;
    RECT outer{};
    ::GetWindowRect(frame->Child(ChildKind::About), &outer);
    const TwipsRect placement = DesignOf(ChildKind::About).placement;
    EXPECT_GE(outer.right - outer.left, ::MulDiv(placement.width, scaled, 144000));
    EXPECT_GE(outer.bottom - outer.top, ::MulDiv(placement.height, scaled, 144000));
    for (const Control& control : DesignOf(ChildKind::About).controls) {
        EXPECT_TRUE(InView(ChildKind::About, control.name));
    }
    EXPECT_EQ(FontHeight(ChildKind::About, "cmdOK"),
              -std::lround(DesignOf(ChildKind::About)
                               .ControlNamed("cmdOK")
                               .font.value_or(DesignOf(ChildKind::About).font)
                               .points *
                           scaled / 7200));
}

struct AboutRow {
    const char* language;
    int dpi;
};

std::ostream& operator<<(std::ostream& out, const AboutRow& row) {
    return out << row.language << " at " << row.dpi;
}

// The language is chosen before the frame is made, as the program entry does.
struct Speaking {
    explicit Speaking(const char* code)
        : scope(code) {}
    LanguageScope scope;
};

class AboutFitTest : public ::testing::WithParamInterface<AboutRow>, private Speaking, public ScaleTest {
protected:
    AboutFitTest()
        : Speaking(GetParam().language) {}
};

// The window's frame and title bar take their room from outside the controls' room.
TEST_P(AboutFitTest, ShowsEveryControlWithoutScrollBars) {
    MoveToDpi(GetParam().dpi);
    Menu("mnuAbout");
    ASSERT_NE(frame->Child(ChildKind::About), nullptr);
    EXPECT_FALSE(HasScrollBar(ChildKind::About, SB_HORZ));
    EXPECT_FALSE(HasScrollBar(ChildKind::About, SB_VERT));
    for (const Control& control : DesignOf(ChildKind::About).controls) {
        EXPECT_TRUE(InView(ChildKind::About, control.name));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutFitTest,
                         ::testing::Values(AboutRow{"en", 96}, AboutRow{"de", 96}, AboutRow{"qps", 96},
                                           AboutRow{"en", 144}, AboutRow{"de", 144}, AboutRow{"qps", 144},
                                           AboutRow{"en", 192}),
                         [](const ::testing::TestParamInfo<AboutRow>& info) {
                             return std::string(info.param.language) + std::to_string(info.param.dpi);
                         });

TEST_F(ScaleTest, AZoomedBoardScrollsAndTheFocusIsAlwaysInView) {
    Menu("mnuStart");
    for (int i = 0; i < 5; ++i) {
        CtrlKey(VK_OEM_MINUS);
    }
    ASSERT_EQ(Scale().zoom.Percent(), 50);
    EXPECT_FALSE(HasScrollBar(ChildKind::Board, SB_HORZ));
    EXPECT_FALSE(HasScrollBar(ChildKind::Board, SB_VERT));
    for (int i = 0; i < 12; ++i) {
        CtrlKey(VK_OEM_PLUS);
    }
    ASSERT_EQ(Scale().zoom.Percent(), 300);
    EXPECT_TRUE(HasScrollBar(ChildKind::Board, SB_HORZ));
    EXPECT_TRUE(HasScrollBar(ChildKind::Board, SB_VERT));
    EXPECT_TRUE(InView(ChildKind::Board, "Command1"));
    for (int n = 2; n <= SwitchCount; ++n) {
        Key(VK_TAB);
        ASSERT_EQ(FocusName(ChildKind::Board), BoardForm::SwitchButtonName(n));
        EXPECT_TRUE(InView(ChildKind::Board, BoardForm::SwitchButtonName(n)));
    }
    Key(VK_TAB);
    EXPECT_TRUE(InView(ChildKind::Board, std::string(BoardForm::ClearButtonName)));
    // A scroll bar's arrow moves the board by the layout's step; the wheel without Ctrl by as many
    // steps as the system's setting gives lines, and does not zoom.
    HWND board = frame->Child(ChildKind::Board);
    const int step = LayOut(DesignOf(ChildKind::Board), Scale(), {}).scrollStep;
    ::SendMessageW(board, WM_VSCROLL, SB_TOP, 0);
    ::SendMessageW(board, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(::GetScrollPos(board, SB_VERT), step);
    ::SendMessageW(board, WM_VSCROLL, SB_TOP, 0);
    ::PostMessageW(::GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    Pump();
    UINT lines = 0;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    EXPECT_EQ(::GetScrollPos(board, SB_VERT), static_cast<int>(lines) * step);
    EXPECT_EQ(Scale().zoom.Percent(), 300);
    // The scroll bars reach the whole board.
    ::SendMessageW(board, WM_VSCROLL, SB_BOTTOM, 0);
    ::SendMessageW(board, WM_HSCROLL, SB_BOTTOM, 0);
    Pump();
    RECT area{};
    ::GetClientRect(board, &area);
    EXPECT_EQ(Rect(ChildKind::Board, std::string(BoardForm::ReadoutName(Readout::Octal))).bottom <=
                  area.bottom,
              true);
    EXPECT_EQ(Rect(ChildKind::Board, std::string(BoardForm::ReadoutName(Readout::Binary))).right <=
                  area.right,
              true);
    ::SendMessageW(board, WM_VSCROLL, SB_TOP, 0);
    ::SendMessageW(board, WM_HSCROLL, SB_TOP, 0);
    Pump();
    EXPECT_TRUE(InView(ChildKind::Board, "Label13"));
}

TEST_F(ScaleTest, ARestoredHelpWindowShowsAllItsTextByScrolling) {
    Menu("mnuHelp");
    HWND help = frame->Child(ChildKind::Help);
    ::SendMessageW(frame->Client(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(help), 0);
    ::SetWindowPos(help, nullptr, 0, 0, 240, 180, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    EXPECT_TRUE(HasScrollBar(ChildKind::Help, SB_VERT));
    ::SendMessageW(help, WM_VSCROLL, SB_BOTTOM, 0);
    Pump();
    // The last control of the help is in view, its bottom edge included.
    const Control& last = DesignOf(ChildKind::Help).controls.back();
    RECT area{};
    ::GetClientRect(help, &area);
    EXPECT_LE(Rect(ChildKind::Help, last.name).bottom, area.bottom) << last.name;
    EXPECT_GE(Rect(ChildKind::Help, last.name).bottom, 0) << last.name;
}

// The board on the screen the program runs on, as a user meets it with the keyboard: run by
// .ci/checks/windows-scaled.sh on a small screen of high DPI, and here on any other.
class ScaledScreenTest : public ScaleTest {
protected:
    // One line of the check's results, as the scaled-screen checks print them.
    static void Report(bool ok, const std::string& what) {
        std::printf("%s - %s\n", ok ? "ok" : "FAIL", what.c_str());
        std::fflush(stdout);
        EXPECT_TRUE(ok) << what;
    }
    // Inside the board's client area and on the screen.
    [[nodiscard]] bool OnScreen(const std::string& control) const {
        RECT rect{};
        ::GetWindowRect(ControlWindow(ChildKind::Board, control), &rect);
        RECT visible{};
        ::GetClientRect(frame->Child(ChildKind::Board), &visible);
        ::MapWindowPoints(frame->Child(ChildKind::Board), nullptr, reinterpret_cast<POINT*>(&visible), 2);
        const RECT monitor = Screen().rcMonitor;
        RECT onScreen{};
        ::IntersectRect(&onScreen, &visible, &monitor);
        RECT inside{};
        ::IntersectRect(&inside, &rect, &onScreen);
        return ::EqualRect(&inside, &rect) != 0;
    }
    [[nodiscard]] MONITORINFO Screen() const {
        MONITORINFO screen{};
        screen.cbSize = sizeof(screen);
        ::GetMonitorInfoW(::MonitorFromWindow(frame->Handle(), MONITOR_DEFAULTTONEAREST), &screen);
        return screen;
    }
    [[nodiscard]] std::vector<std::string> OffScreen() const {
        std::vector<std::string> off;
        for (const Control& control : DesignOf(ChildKind::Board).controls) {
            if (!OnScreen(control.name)) {
                off.push_back(control.name);
            }
        }
        return off;
    }
    static std::string Joined(const std::vector<std::string>& names) {
        std::string joined;
        for (const std::string& name : names) {
            joined += " " + name;
        }
        return joined;
    }
};

TEST_F(ScaledScreenTest, TheWholeBoardIsWithinReach) {
    Menu("mnuStart");
    const RECT monitor = Screen().rcMonitor;
    std::printf("-- %ldx%ld at %d DPI\n", monitor.right - monitor.left, monitor.bottom - monitor.top,
                Scale().dpi);

    std::vector<std::string> missed;
    for (int n = 1; n <= SwitchCount; ++n) {
        const std::string name = BoardForm::SwitchButtonName(n);
        if (FocusName(ChildKind::Board) != name || !OnScreen(name)) {
            missed.push_back(name);
        }
        Key(VK_TAB);
    }
    Report(missed.empty(), "every switch reached by Tab is on the screen" +
                               (missed.empty() ? std::string() : ", but not" + Joined(missed)));

    const std::vector<LONG> first = Geometry(ChildKind::Board);
    int presses = 0;
    for (; !OffScreen().empty() && Scale().zoom.Percent() > Zoom::Steps.front(); ++presses) {
        CtrlKey(VK_OEM_MINUS);
    }
    const std::vector<std::string> off = OffScreen();
    bool readouts = true;
    for (const Readout readout : {Readout::Binary, Readout::Decimal, Readout::Hexadecimal, Readout::Octal}) {
        readouts = readouts && OnScreen(std::string(BoardForm::ReadoutName(readout)));
    }
    Report(off.empty() && readouts, "Ctrl+Minus " + std::to_string(presses) + " times (" +
                                        std::to_string(Scale().zoom.Percent()) +
                                        " %) brings the whole board and its four readouts onto the screen" +
                                        (off.empty() ? std::string() : ", but not" + Joined(off)));

    CtrlKey('0');
    Report(Scale().zoom.IsNormal() && Geometry(ChildKind::Board) == first,
           "Ctrl+0 gives back the first size");
}

} // namespace
