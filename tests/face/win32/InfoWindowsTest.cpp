// SPDX-License-Identifier: MIT
// The about and help windows of the Windows face: buttons, default and cancel
// keys, the tab order, and links that open by click and by keyboard.
#include <ostream>
#include <string>
#include <vector>

#include "info/SysInfoLauncher.h"
#include "platform/win32/Utf16.h"
#include "tests/face/win32/FaceFixture.h"

namespace {

// Drives the about and help windows with keys, clicks and raw window messages, then checks the
// focus, the open children and what reached the fake shell, launcher and message box. AboutTest
// opens the about window in its constructor, so its tests start with the focus on cmdOK; the help
// tests open theirs through the menu. Googletest builds a new fixture for each test, so the
// recorded lists hold only what that test caused. Comparing a whole list checks both the content
// and how often it happened.
class AboutTest : public FaceTest {
protected:
    AboutTest() { Menu("mnuAbout"); }
};

TEST_F(AboutTest, ShowsTheDesignedTextsWithFocusOnOk) {
    EXPECT_EQ(Text(ChildKind::About, "lblTitle"), "Tavolin");
    EXPECT_EQ(Text(ChildKind::About, "lblVersion"), "Version 2.0.0");
    EXPECT_EQ(Text(ChildKind::About, "cmdSysInfo"), "&System Info...");
    EXPECT_EQ(FocusName(ChildKind::About), "cmdOK");
    // The button type is a number in the low bits of the style, not a set of flags, so it is
    // masked out and compared whole.
    EXPECT_EQ(::GetWindowLongW(ControlWindow(ChildKind::About, "cmdOK"), GWL_STYLE) & BS_TYPEMASK,
              BS_DEFPUSHBUTTON);
    // The logo sizes its box to its 83x71 pixels, drawn larger on a screen of higher DPI.
    RECT area{};
    ::GetClientRect(ControlWindow(ChildKind::About, "picIcon"), &area);
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    EXPECT_EQ(area.right, frame->Scale().Scale(83));
    EXPECT_EQ(area.bottom, frame->Scale().Scale(71));
}

TEST_F(AboutTest, TabGoesOkSystemInfoLinkAndRound) {
    // Starts with the control focused on opening, so three Tabs give four names and the last one
    // shows the wrap back to cmdOK.
    std::vector<std::string> order{FocusName(ChildKind::About)};
    for (int i = 0; i < 3; ++i) {
        Key(VK_TAB);
        order.push_back(FocusName(ChildKind::About));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"cmdOK", "cmdSysInfo", "lblLink", "cmdOK"}));
}

TEST_F(AboutTest, EnterOnOkClosesAndBringsWelcomeBack) {
    Key(VK_RETURN);
    EXPECT_EQ(frame->Child(ChildKind::About), nullptr);
    EXPECT_NE(frame->Child(ChildKind::Welcome), nullptr);
    EXPECT_TRUE(fakes.shell.opened.empty());
}

TEST_F(AboutTest, EscapeMeansOkEvenOnTheLink) {
    ::SetFocus(ControlWindow(ChildKind::About, "lblLink"));
    // The focus is on a control that acts on keys itself; the empty opened list below shows that
    // Escape did not count as following the link.
    Key(VK_ESCAPE);
    EXPECT_EQ(frame->Child(ChildKind::About), nullptr);
    EXPECT_NE(frame->Child(ChildKind::Welcome), nullptr);
    EXPECT_TRUE(fakes.shell.opened.empty());
}

TEST_F(AboutTest, EnterAndSpaceOnTheLinkOpenItsAddressOnce) {
    const std::string address = DesignOf(ChildKind::About).ControlNamed("lblLink").text;
    ::SetFocus(ControlWindow(ChildKind::About, "lblLink"));
    Key(VK_RETURN);
    // Exactly one entry: the press and release of one key must not open the address twice.
    EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{address});
    // Enter on the link must not also press the default button, which would close the window.
    EXPECT_NE(frame->Child(ChildKind::About), nullptr);
    Key(VK_SPACE);
    EXPECT_EQ(fakes.shell.opened, (std::vector<std::string>{address, address}));
    EXPECT_NE(frame->Child(ChildKind::About), nullptr);
}

TEST_F(AboutTest, ScreenReaderHearsTheLinkAsALinkNamedByItsAddress) {
    // Kept in a variable because the control can no longer be looked up once its window is closed.
    // After that the handle serves only as a key into the recorded state.
    HWND link = ControlWindow(ChildKind::About, "lblLink");
    EXPECT_EQ(AccessibleName(ChildKind::About, "lblLink"),
              DesignOf(ChildKind::About).ControlNamed("lblLink").text);
    EXPECT_EQ(com.links.count(link), 1U);
    // Indexing the map adds an empty text when there is none, which would fail the comparison. The
    // check after closing uses count, which adds nothing.
    EXPECT_EQ(com.defaultActions[link], "Jump");
    Click(ChildKind::About, "cmdOK");
    EXPECT_EQ(com.links.count(link), 0U);
    EXPECT_EQ(com.defaultActions.count(link), 0U);
}

TEST_F(AboutTest, SystemInfoShowsTheMessageOnceWithoutTheTool) {
    Click(ChildKind::About, "cmdSysInfo");
    // No path was put in the fake registry, so there is no tool to start and the message appears
    // instead.
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{SYSINFO_UNAVAILABLE});
    EXPECT_TRUE(fakes.launcher.started.empty());
    EXPECT_NE(frame->Child(ChildKind::About), nullptr);
}

TEST_F(AboutTest, AltSPressesSystemInfo) {
    // The character goes to the control with the focus, not to cmdSysInfo, so the keyboard
    // handling in Pump has to find the button by the &S in its caption. It is posted because a
    // sent message would bypass that handling. In its lParam the 1 is the repeat count and bit 29
    // says that Alt is held.
    HWND focus = ::GetFocus();
    ASSERT_NE(focus, nullptr);
    ::PostMessageW(focus, WM_SYSCHAR, 's', static_cast<LPARAM>(1U | (1U << 29U)));
    Pump();
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{SYSINFO_UNAVAILABLE});
}

TEST_F(AboutTest, SystemInfoStartsTheToolFromTheRegistry) {
    // Set after the window has opened, so this passes only if the path is looked up when the
    // button is pressed.
    fakes.registry.SetText(R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH", R"(C:\Tools\msinfo32.exe)");
    ::SetFocus(ControlWindow(ChildKind::About, "cmdSysInfo"));
    // Enter presses the focused button here, not cmdOK, so the window is still open at the end.
    Key(VK_RETURN);
    EXPECT_EQ(fakes.launcher.started, std::vector<std::string>{R"(C:\Tools\msinfo32.exe)"});
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_NE(frame->Child(ChildKind::About), nullptr);
}

TEST_F(FaceTest, LinksAreBlueUnderlinedAndAsLargeAsTheirText) {
    Menu("mnuHelp");
    HWND link = ControlWindow(ChildKind::Help, "lblLink");
    ASSERT_NE(link, nullptr);
    // The parent answers WM_CTLCOLORSTATIC by setting colours on the DC it is given, so the test
    // can send the message itself and read the text colour back.
    HDC dc = ::GetDC(link);
    ::SendMessageW(frame->Child(ChildKind::Help), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(link));
    EXPECT_EQ(::GetTextColor(dc), RGB(0, 0, 255));
    // The font belongs to the control: it is only borrowed here and must not be deleted.
    auto* font = reinterpret_cast<HFONT>(::SendMessageW(link, WM_GETFONT, 0, 0));
    LOGFONTW logical{};
    ASSERT_NE(::GetObjectW(font, sizeof(logical), &logical), 0);
    EXPECT_TRUE(logical.lfUnderline != 0);
    const std::wstring text = Widen(HelpForm::LinkAddress());
    // The text is measured in the link's own font. The previous font is selected again before the
    // DC is released, so the DC does not go back holding a borrowed one.
    HGDIOBJ before = ::SelectObject(dc, font);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, before);
    ::ReleaseDC(link, dc);
    RECT area{};
    ::GetClientRect(link, &area);
    // Only the width is compared; the height is left open.
    EXPECT_EQ(area.right, size.cx);
}

TEST_F(FaceTest, HelpLinkIsTheOnlyStopAndOpensByKeyAndClick) {
    Menu("mnuHelp");
    EXPECT_EQ(FocusName(ChildKind::Help), "lblLink");
    Key(VK_TAB);
    // With a single tab stop, Tab comes round to the same control.
    EXPECT_EQ(FocusName(ChildKind::Help), "lblLink");
    Key(VK_RETURN);
    EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{HelpForm::LinkAddress()});
    HWND link = ControlWindow(ChildKind::Help, "lblLink");
    ::SendMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    ::SendMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    // The click adds a second entry to the one from Enter. The mouse messages are sent, not
    // posted, so they have been handled by now without a Pump.
    EXPECT_EQ(fakes.shell.opened,
              (std::vector<std::string>{HelpForm::LinkAddress(), HelpForm::LinkAddress()}));
    EXPECT_NE(frame->Child(ChildKind::Help), nullptr);
}

// A link opens as a button does: on a release inside it after a press inside it.
struct LinkPressRow {
    const char* name;
    bool pressOnIt;
    bool releaseOnIt;
    // How many addresses the shell has been given by the end of the row.
    std::size_t opened;
};

// Lets googletest print a failing row by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const LinkPressRow& row) {
    return out << row.name;
}

class LinkPressTest : public FaceTest, public ::testing::WithParamInterface<LinkPressRow> {};

TEST_P(LinkPressTest, OpensOnlyOnAReleaseAfterAPressOnIt) {
    const LinkPressRow& row = GetParam();
    Menu("mnuHelp");
    HWND link = ControlWindow(ChildKind::Help, "lblLink");
    ASSERT_NE(link, nullptr);
    RECT area{};
    ::GetClientRect(link, &area);
    const LPARAM inside = MAKELPARAM(2, 2);
    // 20 pixels past the right edge: on a link 100 wide this is x = 120, with y unchanged.
    const LPARAM outside = MAKELPARAM(area.right + 20, 2);
    if (row.pressOnIt) {
        ::SendMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, inside);
    }
    // The release goes to the link either way: it holds the mouse once pressed, and a
    // press elsewhere may end over it.
    ::SendMessageW(link, WM_LBUTTONUP, 0, row.releaseOnIt ? inside : outside);
    Pump();
    EXPECT_EQ(fakes.shell.opened.size(), row.opened);
    // Holds for every row: the mouse must be free again after the release, even when it ended
    // outside the link or no press came before it.
    EXPECT_EQ(::GetCapture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, LinkPressTest,
                         ::testing::Values(LinkPressRow{"PressAndReleaseOnIt", true, true, 1},
                                           LinkPressRow{"PressElsewhereReleaseOnIt", false, true, 0},
                                           LinkPressRow{"PressOnItReleaseElsewhere", true, false, 0}),
                         [](const ::testing::TestParamInfo<LinkPressRow>& info) {
                             // This becomes part of the test's name, so a row's name may contain
                             // only letters, digits and underscores and must be unique.
                             return std::string(info.param.name);
                         });

} // namespace
