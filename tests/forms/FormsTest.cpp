// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardState.h"
#include "forms/Forms.h"
#include "forms/Language.h"
#include "tests/common/DesignLookups.h"

namespace {

// Checks window designs, phrases and command-line texts against literal values, so that a changed
// position, wording or command shows up as a failed comparison. Designs come from DesignOf for the
// child windows and from FrameDesign for the frame, and controls are then found by name or by
// index. The helper here gathers pointers to the controls whose tab index is not negative and
// sorts them by that index. The pointers lead into the design passed in, so it must outlive the
// result. The last test asks the design's own TabOrder method instead.
std::vector<const Control*> TabOrder(const WindowDesign& design) {
    std::vector<const Control*> stops;
    for (const Control& control : design.controls) {
        if (control.tabIndex >= 0) {
            stops.push_back(&control);
        }
    }
    std::sort(stops.begin(), stops.end(),
              [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    return stops;
}

// After sorting, the stops must carry exactly 0, 1, 2 and so on. A gap such as 0, 1, 3 fails at i
// = 2, and so does a repeated index such as 0, 1, 1. The window's name must also lead back to the
// kind it was fetched by.
TEST(FormsTest, EveryWindowHasUniqueNamesAndAnUnbrokenTabOrder) {
    for (const ChildKind kind : AllChildKinds) {
        const WindowDesign& design = DesignOf(kind);
        EXPECT_EQ(ChildKindNamed(design.name), kind);
        std::set<std::string> names;
        for (const Control& control : design.controls) {
            // The second half of what insert returns is false when the set already holds the name,
            // which is how a repeat is noticed.
            EXPECT_TRUE(names.insert(control.name).second) << design.name << " repeats " << control.name;
            EXPECT_GT(control.rect.width, 0) << control.name;
        }
        const auto stops = TabOrder(design);
        for (std::size_t i = 0; i < stops.size(); ++i) {
            EXPECT_EQ(stops[i]->tabIndex, static_cast<int>(i)) << design.name;
        }
    }
}

TEST(FormsTest, BoardSwitchesFollowTheirRule) {
    const WindowDesign& board = DesignOf(ChildKind::Board);
    // One row for each switch tried, in twips. Lamps and buttons stand 480 apart and their numbers
    // rise to the left: 1 is at 9960, 16 at 9960 - 15 * 480 = 2760, and 17 starts again at 9960 in
    // the other row. A button's top is its lamp's top plus 480.
    struct Expected {
        int n, left, lampTop, buttonTop, buttonWidth;
    };
    // The numbers cover both ends of both rows, 1 and 16, 17 and 32. Number 22 is there because
    // its button is 435 wide where the others tried are 375; its left edge still follows the rule,
    // 9960 - 5 * 480 = 7560.
    for (const Expected& e : {Expected{1, 9960, 2160, 2640, 375}, Expected{16, 2760, 2160, 2640, 375},
                              Expected{17, 9960, 600, 1080, 375}, Expected{22, 7560, 600, 1080, 435},
                              Expected{32, 2760, 600, 1080, 375}}) {
        const Control& lamp = board.ControlNamed(BoardForm::LampName(e.n));
        const Control& button = board.ControlNamed(BoardForm::SwitchButtonName(e.n));
        EXPECT_EQ(lamp.rect, (TwipsRect{e.left, e.lampTop, 375, 375})) << e.n;
        EXPECT_EQ(lamp.picture, Picture::DarkLamp);
        EXPECT_EQ(button.rect, (TwipsRect{e.left, e.buttonTop, e.buttonWidth, 375})) << e.n;
        EXPECT_EQ(button.kind, ControlKind::PushButton);
        // Switch numbers start at 1 and tab indexes at 0, so switch 1 is the first stop and the
        // Clear button follows switch 32.
        EXPECT_EQ(button.tabIndex, e.n - 1);
        // Where a face finds them, in every language.
        const auto i = static_cast<std::size_t>(e.n - 1);
        // Places holds plain indexes into the list of controls and takes no language, so each
        // language's design must keep its controls in the same order. A translated design that
        // added or moved a control would make a face light the wrong lamp.
        for (const std::string_view language : {EnglishLanguage, std::string_view("de")}) {
            const WindowDesign& spoken = DesignOf(ChildKind::Board, language);
            EXPECT_EQ(spoken.controls.at(BoardForm::Places().lamps.at(i)).name, lamp.name) << language;
            EXPECT_EQ(spoken.controls.at(BoardForm::Places().buttons.at(i)).command, Command::Toggle(e.n));
            // IndexOf is the way back from a control to its place. The control handed to it is
            // looked up in the same design, because one of another design is refused, as tested
            // below.
            EXPECT_EQ(spoken.IndexOf(spoken.ControlNamed(lamp.name)), BoardForm::Places().lamps.at(i));
        }
    }
    // The places of the readouts are indexed by the value of the enumerator, so the order of the
    // enumerators and that of the places must change together.
    for (const Readout readout : AllReadouts) {
        EXPECT_EQ(board.controls.at(BoardForm::Places().readouts.at(static_cast<std::size_t>(readout))).name,
                  BoardForm::ReadoutName(readout));
    }
    // A control that belongs to another window has no index here and must throw rather than give a
    // number. The cast to void drops the result, which the test has no use for.
    EXPECT_THROW((void)board.IndexOf(DesignOf(ChildKind::Help).controls.front()), std::out_of_range);
    EXPECT_EQ(board.ControlNamed("Command33").text, "Clear");
    EXPECT_EQ(TabOrder(board).back()->name, "Command33");
    // A lamp and a button for each of the 32 switches make 64, the Clear button makes 65, and 16
    // further controls bring the total to 81. Adding a control to the board means changing this
    // sum.
    EXPECT_EQ(board.controls.size(), 2U * SwitchCount + 1 + 16);
}

// The odd spacing in these literals, such as the doubled blank in "Decimal  Value:" and the blank
// before a colon, is part of the text. Tidying a literal here or in the design breaks the
// comparison.
TEST(FormsTest, TextsStandExactlyAsDesigned) {
    const WindowDesign& board = DesignOf(ChildKind::Board);
    EXPECT_EQ(board.caption, "Binary Number System");
    EXPECT_EQ(board.ControlNamed("Label7").text, "Decimal  Value:");
    EXPECT_EQ(board.ControlNamed("Label6").text, "Binary Value :");
    // A leading blank and ten digits. Ten are enough for the largest value 32 switches can make,
    // 4294967295.
    EXPECT_EQ(board.ControlNamed("Label8").text, " 0000000000");
    // One zero for each switch, the state with everything off.
    EXPECT_EQ(board.ControlNamed("Label1").text, std::string(32, '0'));
    EXPECT_EQ(board.ControlNamed("Label15").rect, (TwipsRect{3840, 6720, 6495, 1095}));

    const WindowDesign& help = DesignOf(ChildKind::Help);
    EXPECT_EQ(help.caption, "Help 1 -- General Information");
    EXPECT_EQ(help.ControlNamed("Label3").text, "3. Other software is available at:  ");
    EXPECT_NE(help.ControlNamed("Label1").text.find("This is  FREEWARE"), std::string::npos);
    EXPECT_EQ(help.ControlNamed("lblLink").text, HelpForm::LinkAddress());
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the text begins with this prefix.
    EXPECT_EQ(HelpForm::LinkAddress().rfind("http://", 0), 0U);
    EXPECT_NE(HelpForm::LinkAddress().find("/qev/educat.php"), std::string::npos);
    // An assertion that stops the test, because calling front on an empty menu is undefined.
    ASSERT_EQ(help.menu.size(), 1U);
    EXPECT_EQ(help.menu.front().caption, "Exit");

    const WindowDesign& about = DesignOf(ChildKind::About);
    EXPECT_EQ(about.caption, "About Tavolin");
    EXPECT_EQ(about.ControlNamed("lblTitle").text, "Tavolin");
    EXPECT_EQ(about.ControlNamed("lblVersion").text, "Version 2.0.0");
    EXPECT_EQ(about.ControlNamed("cmdSysInfo").text, "&System Info...");
    // Paragraphs are parted by an empty line with carriage return and line feed, so the text must
    // not be reduced to bare line feeds.
    EXPECT_NE(about.ControlNamed("lblDescription").text.find("\r\n\r\n"), std::string::npos);

    EXPECT_EQ(DesignOf(ChildKind::Welcome).caption, "Welcome");
    EXPECT_EQ(DesignOf(ChildKind::Welcome).ControlNamed("Label5").text, "Version 2.0");

    const WindowDesign& frame = FrameDesign();
    EXPECT_EQ(frame.caption, "Binary Numbers");
    // Joining name and caption into one string lets a single comparison check names, captions,
    // their order and their number.
    std::vector<std::string> menu;
    for (const MenuItem& item : frame.menu) {
        menu.push_back(item.name + "=" + item.caption);
    }
    EXPECT_EQ(menu,
              (std::vector<std::string>{"mnuStart=Start", "mnuHelp=Help", "mnuAbout=About", "mnuExit=Exit"}));
}

// The link comes last in the tab order, after both buttons, so it can be reached without a mouse.
// One button, cmdOK, is both the default and the cancel button.
TEST(FormsTest, LinksAndTheAboutButtonsAreKeyboardStops) {
    const WindowDesign& about = DesignOf(ChildKind::About);
    std::vector<std::string> order;
    for (const Control* stop : TabOrder(about)) {
        order.push_back(stop->name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"cmdOK", "cmdSysInfo", "lblLink"}));
    EXPECT_TRUE(about.ControlNamed("cmdOK").isDefault);
    EXPECT_TRUE(about.ControlNamed("cmdOK").isCancel);
    for (const ChildKind kind : {ChildKind::Help, ChildKind::About}) {
        const Control& link = DesignOf(kind).ControlNamed("lblLink");
        EXPECT_EQ(link.kind, ControlKind::Link);
        EXPECT_EQ(link.textColour, Colour::Fixed(0, 0, 255));
        // The font is optional, and reading through an empty optional is undefined, so the test
        // stops here if none is set.
        ASSERT_TRUE(link.font.has_value());
        EXPECT_TRUE(link.font->underline);
        EXPECT_TRUE(link.autoSize);
        EXPECT_EQ(link.accessibleName, link.text);
    }
}

TEST(FormsTest, SwitchTextsAndNeighbours) {
    // Switch n weighs 2^(n-1): switch 5 gives 2^4 = 16. Switch 32 gives 2147483648, one more than
    // a signed 32-bit integer holds, so the weight has to be worked out in an unsigned or wider
    // type.
    EXPECT_EQ(CurrentPhrases().WeightText(5), "Switch 5: 2^4 = 16");
    EXPECT_EQ(CurrentPhrases().WeightText(32), "Switch 32: 2^31 = 2147483648");
    EXPECT_EQ(CurrentPhrases().SwitchAccessibleName(5, true), "Switch 5, weight 16, on");
    EXPECT_EQ(CurrentPhrases().SwitchAccessibleName(1, false), "Switch 1, weight 1, off");
    EXPECT_EQ(CurrentPhrases().LampAccessibleName(7, true), "Lamp 7, lit");
    struct Row {
        int n;
        bool left;
        int expected;
    };
    // Numbers rise to the left, so the left neighbour is n + 1 and the right one n - 1, with 0
    // where the row ends. The rows are not joined: 16 has nobody on its left although 17 exists,
    // and 17 has nobody on its right although 16 does.
    for (const Row& row : {Row{1, true, 2}, Row{1, false, 0}, Row{16, true, 0}, Row{17, false, 0},
                           Row{17, true, 18}, Row{32, true, 0}, Row{32, false, 31}, Row{16, false, 15}}) {
        EXPECT_EQ(BoardForm::SwitchBeside(row.n, row.left), row.expected)
            << row.n << (row.left ? " left" : " right");
    }
}

// Each weight over the binary readout names the digit of its switch, and nothing else is such a mark.
TEST(FormsTest, DigitMarksNameTheirSwitchesDigits) {
    const std::vector<std::pair<std::string, int>> marks{
        {"Label5", 32}, {"Label4", 24}, {"Label3", 16}, {"Label2", 8}};
    for (const ChildKind kind : AllChildKinds) {
        for (const Control& control : DesignOf(kind).controls) {
            const auto mark = std::find_if(marks.begin(), marks.end(),
                                           [&control](const auto& m) { return m.first == control.name; });
            // The window's kind is tested as well as the name, since other windows use label names
            // such as Label3 too, and those must carry no mark.
            if (kind != ChildKind::Board || mark == marks.end()) {
                EXPECT_FALSE(control.markOver.has_value()) << control.name;
                continue;
            }
            ASSERT_TRUE(control.markOver.has_value()) << control.name;
            // A mark holds the name of the control it stands over, not a pointer, so it is looked
            // up in the design the mark came from.
            const Control& readout = DesignOf(kind).ControlNamed(control.markOver->control);
            EXPECT_EQ(readout.name, BoardForm::ReadoutName(Readout::Binary));
            EXPECT_EQ(control.text, std::to_string(mark->second));
            // The readout shows the highest digit first, so the digit of switch n is at index 32 -
            // n: the marks 32, 24, 16 and 8 stand over characters 0, 8, 16 and 24.
            EXPECT_EQ(control.markOver->character, SwitchCount - mark->second) << control.name;
            EXPECT_LT(control.markOver->character, static_cast<int>(readout.text.size()));
        }
    }
}

TEST(FormsTest, VersionAndUsage) {
    EXPECT_EQ(AppInfo::VersionText(), "2.0.0");
    EXPECT_EQ(AppInfo::Title(), "Tavolin");
    EXPECT_NE(AppInfo::UsageText().find("--version"), std::string::npos);
}

// An echoed argument stays one short line of text, whatever bytes were typed.
TEST(FormsTest, ShownArgument) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plain --words", "plain --words"},
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(61, 'x'), std::string(60, 'x') + "\u2026"},
        // Characters are counted, not bytes.
        {"Λ" + std::string(60, 'x'), "Λ" + std::string(59, 'x') + "\u2026"},
        {"😀", "😀"},
        {"a\nb\tc\rd", R"(a\nb\tc\rd)"},
        {"bell\a\x1b[2J\x7f", R"(bell\x07\x1b[2J\x7f)"},
        // A control of the upper half, which some terminals take as the start of an escape sequence.
        {"\xc2\x9bm", R"(\u009bm)"},
        // Bytes that are no UTF-8: a stray byte, an overlong form, a surrogate, a sequence cut short.
        {"\xff", R"(\xff)"},
        {"\xc0\xaf", R"(\xc0\xaf)"},
        {"\xed\xa0\x80", R"(\xed\xa0\x80)"},
        {"ab\xe2\x82", R"(ab\xe2\x82)"},
    };
    for (const auto& [argument, shown] : cases) {
        EXPECT_EQ(AppInfo::ShownArgument(argument), shown) << shown;
    }
}

// What each control and menu item does; everything not listed does nothing.
TEST(FormsTest, EveryControlAndMenuItemCarriesItsCommand) {
    // Keys are the window's name, a colon and the item's name. The window's name is needed because
    // mnuExit and lblLink each occur in two windows with different commands.
    std::vector<std::pair<std::string, Command>> expected{
        {"MDIForm:mnuStart", Command::Frame(FrameAction::Start)},
        {"MDIForm:mnuHelp", Command::Frame(FrameAction::Help)},
        {"MDIForm:mnuAbout", Command::Frame(FrameAction::About)},
        {"MDIForm:mnuExit", Command::Frame(FrameAction::Exit)},
        {"frmHelp1:mnuExit", Command::Frame(FrameAction::HelpExit)},
        {"frmHelp1:lblLink", Command::Link(HelpForm::LinkAddress())},
        {"frmAbout:lblLink", Command::Link(DesignOf(ChildKind::About).ControlNamed("lblLink").text)},
        {"frmAbout:cmdOK", Command::Frame(FrameAction::AboutOk)},
        {"frmAbout:cmdSysInfo", Command::SysInfo()},
        {"frmlights:Command33", Command::Clear()},
    };
    for (int n = 1; n <= SwitchCount; ++n) {
        expected.emplace_back("frmlights:Command" + std::to_string(n), Command::Toggle(n));
    }
    std::vector<std::pair<std::string, Command>> actual;
    for (const MenuItem& item : FrameDesign().menu) {
        actual.emplace_back("MDIForm:" + item.name, item.command);
    }
    for (const ChildKind kind : AllChildKinds) {
        const WindowDesign& design = DesignOf(kind);
        for (const MenuItem& item : design.menu) {
            actual.emplace_back(design.name + ":" + item.name, item.command);
        }
        for (const Control& control : design.controls) {
            // Controls without a command are left out, while menu items are added whatever they
            // carry. A control that gains a command by mistake therefore appears as a surplus
            // entry.
            if (!control.command.IsNone()) {
                actual.emplace_back(design.name + ":" + control.name, control.command);
            }
        }
    }
    const auto byName = [](const auto& a, const auto& b) { return a.first < b.first; };
    // The two lists are filled in different orders, so both are sorted before they are compared
    // place by place. Only the names are compared, which spares Command an ordering of its own.
    std::sort(expected.begin(), expected.end(), byName);
    std::sort(actual.begin(), actual.end(), byName);
    // The loop below indexes both lists with the same i, so unequal sizes must stop the test here.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first);
        EXPECT_TRUE(actual[i].second == expected[i].second) << actual[i].first;
    }
    // Pressing OK in the about window is put off until the event is over, whereas a switch toggles
    // at once.
    EXPECT_TRUE(Command::Frame(FrameAction::AboutOk).RunsAfterEvent());
    EXPECT_FALSE(Command::Toggle(1).RunsAfterEvent());
}

TEST(FormsTest, TabOrderDefaultAndCancelComeFromTheDesign) {
    const WindowDesign& about = DesignOf(ChildKind::About);
    std::vector<std::string> order;
    for (const Control* control : about.TabOrder()) {
        order.push_back(control->name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"cmdOK", "cmdSysInfo", "lblLink"}));
    // Both look-ups return a pointer that is null when no such button exists, as the board shows
    // further down, so it is asserted before it is read through.
    ASSERT_NE(about.DefaultButton(), nullptr);
    EXPECT_EQ(about.DefaultButton()->name, "cmdOK");
    ASSERT_NE(about.CancelButton(), nullptr);
    EXPECT_EQ(about.CancelButton()->name, "cmdOK");
    const WindowDesign& board = DesignOf(ChildKind::Board);
    EXPECT_EQ(board.DefaultButton(), nullptr);
    EXPECT_EQ(board.CancelButton(), nullptr);
    // The 32 switches and the Clear button, 33 stops. The braces would reject a constant that does
    // not fit the unsigned type.
    ASSERT_EQ(board.TabOrder().size(), std::size_t{SwitchCount + 1});
    EXPECT_EQ(board.TabOrder().front()->name, "Command1");
    EXPECT_EQ(board.TabOrder().back()->name, "Command33");
}

} // namespace
