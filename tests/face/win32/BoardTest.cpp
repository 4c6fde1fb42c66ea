// SPDX-License-Identifier: MIT
// The board window of the Windows face: its readouts after real button clicks,
// Clear, the lamp pictures read from files or built in, and its keyboard.
#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/Readout.h"
#include "face/win32/WindowBuilder.h"
#include "tests/common/ReadoutCases.h"
#include "tests/face/win32/FaceFixture.h"
#include "tests/face/win32/ImportHook.h"

#include <commctrl.h>

namespace {

// Each test starts with the board already open and drives it through the real windows: clicks and
// texts go by control name through the FaceTest helpers, and what is checked is what the controls
// then show. The base class is constructed first, so its frame is there when the constructor here
// picks the menu item.
class BoardTest : public FaceTest {
protected:
    BoardTest() { Menu("mnuStart"); }

    // Inside the class this method hides the enum of the same name, so the parameter type needs
    // the leading "::". A test can still write Readout(Readout::Binary), because a name before
    // "::" is looked up among types and namespaces, not functions.
    [[nodiscard]] std::string Readout(::Readout which) const {
        return Text(ChildKind::Board, std::string(BoardForm::ReadoutName(which)));
    }
    void Flip(int n) { Click(ChildKind::Board, BoardForm::SwitchButtonName(n)); }
    // Compares whole captions of switches 1 to SwitchCount. The Clear button is not counted, so a
    // fresh board gives 32 for "Off" and one flip makes it 31.
    [[nodiscard]] int CountCaptions(const std::string& caption) const {
        int count = 0;
        for (int n = 1; n <= SwitchCount; ++n) {
            count += Text(ChildKind::Board, BoardForm::SwitchButtonName(n)) == caption ? 1 : 0;
        }
        return count;
    }
};

class ReadoutTest : public BoardTest, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(ReadoutTest, ClicksShowTheExactTexts) {
    const ReadoutCase& row = GetParam();
    for (const int n : row.clicks) {
        // Switches count from 1, which leaves 0 free in a row's clicks to stand for the Clear
        // button.
        Click(ChildKind::Board,
              n == 0 ? std::string(BoardForm::ClearButtonName) : BoardForm::SwitchButtonName(n));
    }
    EXPECT_EQ(Readout(Readout::Binary), row.binary);
    EXPECT_EQ(Readout(Readout::Decimal), row.decimal);
    EXPECT_EQ(Readout(Readout::Hexadecimal), row.hexadecimal);
    EXPECT_EQ(Readout(Readout::Octal), row.octal);
}

// The row's name becomes part of the test's name, so it must be unique and made of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Rows, ReadoutTest, ::testing::ValuesIn(ReadoutCases()),
                         [](const ::testing::TestParamInfo<ReadoutCase>& info) { return info.param.name; });

// These texts differ from those after Clear, which end in a space for all but octal. The
// comparison is exact, so the two sets must not be merged.
TEST_F(BoardTest, OpensWithTheDesignedReadouts) {
    EXPECT_EQ(Readout(Readout::Binary), "00000000000000000000000000000000");
    EXPECT_EQ(Readout(Readout::Decimal), " 0000000000");
    EXPECT_EQ(Readout(Readout::Hexadecimal), "0000000000");
    EXPECT_EQ(Readout(Readout::Octal), "000000000000000");
}

TEST_F(BoardTest, OnlyTheFlippedButtonChangesItsCaption) {
    EXPECT_EQ(CountCaptions("Off"), 32);
    Flip(12);
    EXPECT_EQ(Text(ChildKind::Board, "Command12"), "On");
    EXPECT_EQ(CountCaptions("Off"), 31);
}

TEST_F(BoardTest, ClearShowsClearedTextsAndDarkLampsFromTheFile) {
    Flip(3);
    Flip(20);
    EXPECT_EQ(LampPixel(3, 0, 0), FileLit);
    Click(ChildKind::Board, "Command33");
    // The trailing spaces are part of the expected texts; trimming on either side would hide a
    // change.
    EXPECT_EQ(Readout(Readout::Binary), "00000000000000000000000000000000 ");
    EXPECT_EQ(Readout(Readout::Decimal), " 0000000000 ");
    EXPECT_EQ(Readout(Readout::Hexadecimal), "0000000000 ");
    EXPECT_EQ(Readout(Readout::Octal), "000000000000000");
    EXPECT_EQ(CountCaptions("Off"), 32);
    for (int n = 1; n <= SwitchCount; ++n) {
        EXPECT_EQ(LampPixel(n, 0, 0), FileDark) << "lamp " << n;
    }
    // Switch 3 was on before Clear. If its state had survived, this click would turn it off; 4,
    // which is 2^2, shows that both it and switch 20 were really reset.
    Flip(3);
    EXPECT_EQ(Readout(Readout::Decimal), " 4");
}

TEST_F(BoardTest, ReopenedBoardStartsAllOff) {
    Flip(7);
    // Opening About closes the board, so the later mnuStart builds a new one.
    Menu("mnuAbout");
    Click(ChildKind::About, "cmdOK");
    Menu("mnuStart");
    EXPECT_EQ(CountCaptions("Off"), 32);
    EXPECT_EQ(Readout(Readout::Binary), "00000000000000000000000000000000");
    // Had switch 7 kept its state unseen, the value would be 64 + 2 = 66 and not 2.
    Flip(2);
    EXPECT_EQ(Readout(Readout::Decimal), " 2");
}

// Unlike About, Help leaves the board open, so switch 4 still counts 2^3 = 8 once Help is gone.
TEST_F(BoardTest, SwitchesKeepTheirStateUnderHelp) {
    Flip(4);
    Menu("mnuHelp");
    HelpExit();
    EXPECT_EQ(Text(ChildKind::Board, "Command4"), "On");
    EXPECT_EQ(Readout(Readout::Decimal), " 8");
}

// The design is in twips, 1440 to the inch, and is scaled by the window's own DPI. At 96 DPI the
// left edge 9960 becomes 664 pixels and the width 375 becomes 25. The rectangle is first mapped
// from screen to board coordinates, since the designed positions are relative to the board.
TEST_F(BoardTest, LampsAndControlsStandWhereDesignedAtTheWindowsDpi) {
    HWND board = frame->Child(ChildKind::Board);
    const int dpi = DpiOf(board);
    RECT rect{};
    HWND button = ControlWindow(ChildKind::Board, "Command1");
    ::GetWindowRect(button, &rect);
    ::MapWindowPoints(nullptr, board, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, ::MulDiv(9960, dpi, 1440));
    EXPECT_EQ(rect.top, ::MulDiv(2640, dpi, 1440));
    EXPECT_EQ(rect.right - rect.left, ::MulDiv(375, dpi, 1440));
    ::GetWindowRect(ControlWindow(ChildKind::Board, "Command22"), &rect);
    // This rectangle is still in screen coordinates, which does no harm to a width: 435 twips are
    // 29 pixels at 96 DPI.
    EXPECT_EQ(rect.right - rect.left, ::MulDiv(435, dpi, 1440));

    auto* font =
        reinterpret_cast<HFONT>(::SendMessageW(ControlWindow(ChildKind::Board, "Label1"), WM_GETFONT, 0, 0));
    LOGFONTA logical{};
    ASSERT_NE(::GetObjectA(font, sizeof(logical), &logical), 0);
    EXPECT_STREQ(logical.lfFaceName, "MS Sans Serif");
    // A point is 1/72 inch, so 18 points at 96 DPI give -24. The minus sign asks for the height of
    // the characters and not of the whole cell.
    EXPECT_EQ(logical.lfHeight, -::MulDiv(18, dpi, 72));
    EXPECT_EQ(logical.lfWeight, FW_BOLD);
}

TEST_F(BoardTest, KeyboardFocusSpaceAndArrows) {
    EXPECT_EQ(FocusName(ChildKind::Board), "Command1");
    Key(VK_SPACE);
    EXPECT_EQ(Text(ChildKind::Board, "Command1"), "On");
    // Switch 1 stands at the right end of its row, as the lowest binary digit does, so Left goes
    // to the higher number.
    Key(VK_LEFT);
    EXPECT_EQ(FocusName(ChildKind::Board), "Command2");
    Key(VK_RIGHT);
    Key(VK_RIGHT); // the end of the row: the focus stays
    EXPECT_EQ(FocusName(ChildKind::Board), "Command1");
    Key(VK_RETURN);
    EXPECT_EQ(Text(ChildKind::Board, "Command1"), "Off");
    ::SetFocus(ControlWindow(ChildKind::Board, "Command16"));
    Key(VK_LEFT); // switch 17 starts the other row
    EXPECT_EQ(FocusName(ChildKind::Board), "Command16");
    ::SetFocus(ControlWindow(ChildKind::Board, "Command31"));
    Key(VK_TAB);
    EXPECT_EQ(FocusName(ChildKind::Board), "Command32");
    Key(VK_TAB);
    EXPECT_EQ(FocusName(ChildKind::Board), "Command33");
    Key(VK_TAB);
    EXPECT_EQ(FocusName(ChildKind::Board), "Command1");
}

TEST_F(BoardTest, ToolTipsAreTheDesignedWeights) {
    // A tooltip is an owned top-level window and no child of the board, so it has to be looked for
    // among the thread's windows.
    HWND tips = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            char name[64] = {};
            ::GetClassNameA(window, name, sizeof(name));
            // A tooltip window without an owner is passed over. The search goes on after a match,
            // so the last one found is kept.
            if (std::string(name) == "tooltips_class32" && ::GetWindow(window, GW_OWNER) != nullptr) {
                *reinterpret_cast<HWND*>(found) = window;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tips));
    ASSERT_NE(tips, nullptr);
    wchar_t text[80] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = frame->Child(ChildKind::Board);
    // The control finds a tool by hwnd and uId together: here the board's window and the button's
    // handle. A wrong pair would leave the text empty.
    tool.uId = reinterpret_cast<UINT_PTR>(ControlWindow(ChildKind::Board, "Command5"));
    tool.lpszText = text;
    ::SendMessageW(tips, TTM_GETTEXTW, sizeof(text) / sizeof(text[0]), reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, L"Switch 5: 2^4 = 16");
}

// Lamp pictures come from the files at every flip, and a file that cannot be
// used gives the built-in picture, with one line of diagnostics per file.
struct LampFileRow {
    std::string name;
    // Runs when the fixture has already opened the board but before the first flip, so it can
    // still change what the lamps read.
    std::function<void(const TempFolder& folder)> prepare;
    // Decides both checks: the expected colour, and whether there is no line of diagnostics or
    // exactly one.
    bool fromFile;
};

// Lets GoogleTest print a row by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const LampFileRow& row) {
    return out << row.name;
}

class LampFileTest : public BoardTest, public ::testing::WithParamInterface<LampFileRow> {};

TEST_P(LampFileTest, LitLampFromFileOrBuiltIn) {
    // Switch 9 goes on, off and on again, and switch 10 goes on. Both lamps end lit, and the lit
    // picture has been needed three times, enough to show a repeated diagnostic.
    GetParam().prepare(folder);
    Flip(9);
    Flip(10);
    Flip(9);
    Flip(9);
    const auto [width, height] = std::pair{19, 19};
    // Asked for at 19 by 19, so index 9 * 19 + 9 = 180 is the middle of its 361 pixels. The mask
    // used with it drops the top byte, leaving the colour that LampPixel is compared with.
    const BmpCorner builtIn = LampSource::BuiltIn(true, width, height);
    ASSERT_EQ(builtIn.width, 19);
    // The middle of the lamp: the file's one colour, or the built-in red disc.
    const std::uint32_t expected = GetParam().fromFile ? FileLit : builtIn.pixels[(9 * 19) + 9] & 0xFFFFFFU;
    EXPECT_EQ(LampPixel(9, 9, 9), expected);
    EXPECT_EQ(LampPixel(10, 9, 9), expected);
    const std::string redPath = (folder.Path() / "red.bmp").string();
    // One line for a file that cannot be used, however often it is read; none for one that can.
    int lines = 0;
    for (const std::string& line : diagnostics) {
        // Only lines naming red.bmp count; a complaint about another picture would not disturb the
        // result.
        if (line.find(Utf8(folder.Path() / "red.bmp")) != std::string::npos) {
            ++lines;
            EXPECT_NE(line.find("built-in"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(lines, GetParam().fromFile ? 0 : 1);
}

// "Garbage" begins with the BM signature of a bitmap but has no valid header behind it. "Huge" is
// a proper picture far larger than a lamp and must still be used.
std::vector<LampFileRow> LampFileRows() {
    std::vector<LampFileRow> rows{
        {"File", [](const TempFolder&) {}, true},
        {"Missing", [](const TempFolder& f) { std::filesystem::remove(f.Path() / "red.bmp"); }, false},
        {"Garbage", [](const TempFolder& f) { f.Write("red.bmp", "BM this is no picture"); }, false},
        {"Huge", [](const TempFolder& f) { f.Write("red.bmp", SolidBmp(4096, 4096, FaceTest::FileLit)); },
         true},
    };
    for (const NamedBmp& file : MalformedBmps()) {
        // The lambda keeps a reference to the entry and runs long after this function has
        // returned, so the list from MalformedBmps() must outlive the tests.
        rows.push_back({file.name, [&file](const TempFolder& f) { f.Write("red.bmp", file.bytes); }, false});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, LampFileTest, ::testing::ValuesIn(LampFileRows()),
                         [](const ::testing::TestParamInfo<LampFileRow>& info) { return info.param.name; });

// A program folder whose name the ANSI code page cannot spell still has its lamp files, and
// diagnostics name it in UTF-8.
TEST_F(BoardTest, LampFilesInAFolderNamedInAnyScript) {
    const std::filesystem::path greek = folder.Path() / std::filesystem::path(u8"Λάμπες Übung");
    std::filesystem::create_directories(greek);
    // Only the lit picture is copied, so that reading the dark one below must fail and name its
    // path.
    std::filesystem::copy_file(folder.Path() / "red.bmp", greek / "red.bmp");
    std::vector<std::string> lines;
    LampSource lamps(Utf8(greek), [&lines](const std::string& line) { lines.push_back(line); });
    const BmpCorner lit = lamps.Read(true, 25, 25);
    // The width is 19 although 25 was asked for: the result has the picture's size, not the
    // requested one.
    ASSERT_EQ(lit.width, 19);
    EXPECT_EQ(lit.pixels.at(0) & 0xFFFFFFU, FileLit);
    EXPECT_TRUE(lines.empty());
    // Called for its diagnostic alone; the picture it returns is not looked at.
    lamps.Read(false, 25, 25);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines.front().find(Utf8(greek / "black.bmp")), std::string::npos) << lines.front();
}

// What a screen reader hears of a switch and its lamp follows their state; when the
// board closes, nothing said of its controls stays behind.
TEST_F(BoardTest, AccessibleNamesFollowTheSwitchAndGoWithTheBoard) {
    const std::string lamp = BoardForm::LampName(5);
    EXPECT_EQ(AccessibleName(ChildKind::Board, "Command5"), "Switch 5, weight 16, off");
    EXPECT_EQ(AccessibleName(ChildKind::Board, lamp), "Lamp 5, dark");
    Flip(5);
    EXPECT_EQ(AccessibleName(ChildKind::Board, "Command5"), "Switch 5, weight 16, on");
    EXPECT_EQ(AccessibleName(ChildKind::Board, lamp), "Lamp 5, lit");
    EXPECT_EQ(AccessibleName(ChildKind::Board, "Command6"), "Switch 6, weight 32, off");

    // The handles are gathered while the board is open, because its controls can no longer be
    // looked up by name once it has closed.
    std::set<HWND> annotated;
    for (const Control& control : DesignOf(ChildKind::Board).controls) {
        HWND window = ControlWindow(ChildKind::Board, control.name);
        if (com.names.count(window) != 0) {
            annotated.insert(window);
        }
    }
    // The switches, the lamps and the four readouts.
    EXPECT_EQ(annotated.size(), (2U * SwitchCount) + 4U);
    Menu("mnuAbout");
    for (HWND window : annotated) {
        EXPECT_EQ(com.names.count(window), 0U);
        EXPECT_EQ(com.cleared.count(window), 1U);
    }
}

// Live region changes the window system was told of.
struct LiveRegionEvents {
    static std::vector<HWND> changed;
    // The real function, to which NotifySeen passes each call on. It must be set before an event
    // is raised through the hook, as it is null until then.
    static decltype(&::NotifyWinEvent) notify;
    static void WINAPI NotifySeen(DWORD event, HWND window, LONG object, LONG child) {
        if (event == EVENT_OBJECT_LIVEREGIONCHANGED) {
            changed.push_back(window);
        }
        // Passed on whatever the event, so hooking changes nothing for other listeners.
        notify(event, window, object, child);
    }
};
std::vector<HWND> LiveRegionEvents::changed;
decltype(&::NotifyWinEvent) LiveRegionEvents::notify = nullptr;

// A screen reader hears at once what a switch or Clear did, wherever the focus is.
TEST_F(BoardTest, WhatASwitchOrClearDidIsAnnounced) {
    ASSERT_EQ(com.liveRegions.size(), 1U);
    HWND region = *com.liveRegions.begin();
    EXPECT_EQ(::GetParent(region), frame->Child(ChildKind::Board));
    ImportHook notify("user32.dll", "NotifyWinEvent", reinterpret_cast<void*>(LiveRegionEvents::NotifySeen));
    ASSERT_TRUE(notify.Installed());
    LiveRegionEvents::notify = notify.Original<decltype(&::NotifyWinEvent)>();
    // The list is static and outlasts a test, so it starts empty here.
    LiveRegionEvents::changed.clear();
    const auto said = [region] {
        char text[128] = {};
        ::GetWindowTextA(region, text, sizeof(text));
        return std::string(text);
    };
    Flip(5);
    EXPECT_EQ(said(), "Switch 5 on. Decimal value 16");
    Click(ChildKind::Board, "Command33");
    EXPECT_EQ(said(), "All switches off. Decimal value 0");
    // Two entries for the same window: one for the flip and one for Clear, with no extra
    // announcement.
    EXPECT_EQ(LiveRegionEvents::changed, (std::vector<HWND>{region, region}));
    Menu("mnuAbout");
    EXPECT_TRUE(com.liveRegions.empty());
}

// The events a screen reader hooks, as it sees them: each event with the window it names.
struct ScreenReaderEvents {
    // A hook callback gets no pointer of the caller's, so what it sees goes into static storage.
    static std::vector<std::pair<DWORD, HWND>> seen;
    static void CALLBACK Seen(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object, LONG child,
                              DWORD /*thread*/, DWORD /*time*/) {
        // Keeps events about the control's client object itself; those for other parts, such as
        // OBJID_WINDOW, would spoil the exact counts.
        if (object == OBJID_CLIENT && child == CHILDID_SELF) {
            seen.emplace_back(event, window);
        }
    }
};
std::vector<std::pair<DWORD, HWND>> ScreenReaderEvents::seen;

// A flipped switch keeps the focus: a screen reader says its new name because it is told of the change.
TEST_F(BoardTest, AFlippedSwitchTellsAScreenReaderItsNewName) {
    // An out-of-context hook delivers its events through this thread's message loop, so nothing is
    // recorded until Pump() runs. The process filter keeps other programs' events out.
    HWINEVENTHOOK hook =
        ::SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, ScreenReaderEvents::Seen,
                          ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    ScreenReaderEvents::seen.clear();
    HWND switch5 = ControlWindow(ChildKind::Board, BoardForm::SwitchButtonName(5));
    HWND lamp5 = ControlWindow(ChildKind::Board, BoardForm::LampName(5));
    const auto changes = [](HWND window) {
        return std::count(ScreenReaderEvents::seen.begin(), ScreenReaderEvents::seen.end(),
                          std::pair<DWORD, HWND>{EVENT_OBJECT_NAMECHANGE, window});
    };
    Flip(5);
    Pump();
    EXPECT_EQ(AccessibleName(ChildKind::Board, BoardForm::SwitchButtonName(5)), "Switch 5, weight 16, on");
    EXPECT_EQ(changes(switch5), 1);
    EXPECT_EQ(changes(lamp5), 1);
    // The neighbour stays silent: a flip must not report switches whose names did not change.
    EXPECT_EQ(changes(ControlWindow(ChildKind::Board, BoardForm::SwitchButtonName(4))), 0);
    Flip(5);
    Pump();
    // The list was not cleared in between, so the second flip brings the total to 2.
    EXPECT_EQ(changes(switch5), 2);
    ::UnhookWinEvent(hook);
}

TEST_F(BoardTest, ReplacedFileShowsAtTheNextFlip) {
    Flip(1);
    EXPECT_EQ(LampPixel(1, 0, 0), FileLit);
    // The file changes while the board is open. A picture kept from the first flip would still
    // show FileLit on lamp 2.
    folder.Write("red.bmp", SolidBmp(19, 19, 0xFF00FF));
    Flip(2);
    EXPECT_EQ(LampPixel(2, 0, 0), 0xFF00FFU);
}

} // namespace
