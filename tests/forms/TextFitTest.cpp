// SPDX-License-Identifier: MIT
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "forms/TextFit.h"

namespace {

// A face whose every letter is 100 twips wide and whose lines are 200 high. Labels wrap at blanks;
// buttons cannot wrap.
constexpr int Letter = 100;
constexpr int Line = 200;

// Replaces real font metrics when FitTexts asks for a size, so the expected rectangles can be
// worked out by hand. It counts bytes, which is why the texts in this suite are plain ASCII.
TextExtent Measure(const Control& control, std::string_view text, int wrapWidth) {
    // A wrap width of 0 asks for the size on a single line. Controls other than labels get that
    // answer whatever the width.
    if (wrapWidth == 0 || control.kind != ControlKind::Label) {
        return {static_cast<int>(text.size()) * Letter, Line};
    }
    int widest = 0;
    int lines = 1;
    int current = 0;
    std::size_t start = 0;
    // The comparison includes the end, so an empty text still gets one pass and measures 0 by 200.
    // After the last word start is past the end and the loop stops.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const int word = static_cast<int>(end - start) * Letter;
        // A word that starts a line is placed even if it is too wide, so the result can exceed
        // wrapWidth. "ab abcdefgh cd" at 300 gives lines of 200, 800 and 200, thus 800 by 600,
        // which tells the caller how wide the longest word is.
        if (current > 0 && current + Letter + word > wrapWidth) {
            ++lines;
            current = word;
        } else {
            current += (current > 0 ? Letter : 0) + word;
        }
        widest = std::max(widest, current);
        start = end + 1;
    }
    return {widest, lines * Line};
}

Control Make(ControlKind kind, std::string text, TwipsRect rect) {
    Control control;
    // Copied before the text is moved away below; the name identifies the control when a check
    // fails.
    control.name = text;
    control.kind = kind;
    control.text = std::move(text);
    control.rect = rect;
    return control;
}

Control Label(std::string text, TwipsRect rect) {
    return Make(ControlKind::Label, std::move(text), rect);
}

Control Button(std::string text, TwipsRect rect) {
    return Make(ControlKind::PushButton, std::move(text), rect);
}

struct FitRow {
    const char* name;
    std::vector<Control> controls;
    // In the order of the controls, one rectangle for each.
    std::vector<TwipsRect> fitted;
    TwipsRect placement; // the window's, designed at {0, 0, 3000, 2000}
};

// Lets the test framework print a row by its name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const FitRow& row) {
    return out << row.name;
}

class FitTextsTest : public ::testing::TestWithParam<FitRow> {};

TEST_P(FitTextsTest, GivesEachTextRoomKeepingWhatFits) {
    const FitRow& row = GetParam();
    WindowDesign design;
    // Without this flag the texts count as the design's own and only auto-sized controls change.
    design.translated = true;
    design.placement = {0, 0, 3000, 2000};
    design.controls = row.controls;
    const FittedLayout fitted = FitTexts(design, Measure);
    // The loop indexes the result, so a wrong length has to end the test here.
    ASSERT_EQ(fitted.rects.size(), row.fitted.size());
    for (std::size_t i = 0; i < row.fitted.size(); ++i) {
        EXPECT_EQ(fitted.rects[i], row.fitted[i]) << design.controls[i].name;
    }
    EXPECT_EQ(fitted.placement, row.placement);
}

Control AutoSized(std::string text, TwipsRect rect) {
    Control label = Label(std::move(text), rect);
    label.autoSize = true;
    return label;
}

Control Switch(TwipsRect rect) {
    Control button = Button("", rect);
    // The caption is empty in the design and set at run time. The longest of these, five letters,
    // makes the button 500 wide.
    button.otherTexts = {"On", "Offff"};
    return button;
}

Control Lamp(TwipsRect rect) {
    Control lamp = Make(ControlKind::Picture, "", rect);
    // Its text is empty, so Make leaves it without a name to show in a failure.
    lamp.name = "lamp";
    return lamp;
}

// In each case the window grows by as much as the outermost right and bottom edges of its controls
// move. In the last one "abcdef" needs 600 and now ends at 700, so "x" goes from 500 to 800,
// keeping its gap of 100, and the window goes from 3000 to 3300; "under" is not to the right and
// stays. Where two rows share columns, each needs 200 more, yet the second column moves by 200
// once, from 500 to 700.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitTextsTest,
    ::testing::Values(
        FitRow{"FittingTextsKeepTheDesign",
               {Label("abc", {100, 100, 300, 200}), Label("ab cd", {500, 100, 300, 400}),
                Button("OK", {100, 600, 400, 300})},
               {{100, 100, 300, 200}, {500, 100, 300, 400}, {100, 600, 400, 300}},
               {0, 0, 3000, 2000}},
        FitRow{"AutoSizeTakesItsTextsSize",
               {AutoSized("abcdef", {100, 100, 300, 100})},
               {{100, 100, 600, 200}},
               {0, 0, 3300, 2100}},
        FitRow{"WidensWhereNothingStandsInTheWay",
               {Label("abcdef", {100, 100, 300, 200}), Label("x", {100, 400, 300, 200})},
               {{100, 100, 600, 200}, {100, 400, 300, 200}},
               {0, 0, 3300, 2000}},
        FitRow{"WrapsTallerWhenItsRightNeighbourIsInTheWay",
               {Label("abc def", {100, 100, 300, 200}), Label("x", {500, 100, 300, 200})},
               {{100, 100, 300, 400}, {500, 100, 300, 200}},
               {0, 0, 3000, 2200}},
        FitRow{"ParagraphsKeepTheirLinesAndWrapAtTheirLongestWord",
               {Label("ab abcdefgh cd", {100, 100, 300, 400})},
               {{100, 100, 800, 600}},
               {0, 0, 3500, 2200}},
        FitRow{"ButtonsInARowMakeRoomAndColumnsStayColumns",
               {Lamp({100, 100, 300, 300}), Switch({100, 400, 300, 200}), Lamp({500, 100, 300, 300}),
                Switch({500, 400, 300, 200}), Label("below", {100, 700, 700, 200})},
               {{100, 100, 300, 300},
                {100, 400, 500, 200},
                {700, 100, 300, 300},
                {700, 400, 500, 200},
                {100, 700, 700, 200}},
               {0, 0, 3400, 2000}},
        FitRow{"TwoRowsSharingColumnsMoveTheColumnsOnce",
               {Button("abcde", {100, 100, 300, 200}), Button("vwxyz", {100, 400, 300, 200}),
                Button("e", {500, 100, 300, 200}), Button("f", {500, 400, 300, 200})},
               {{100, 100, 500, 200}, {100, 400, 500, 200}, {700, 100, 300, 200}, {700, 400, 300, 200}},
               {0, 0, 3200, 2000}},
        FitRow{"OverlappingAsDesignedIsNoObstacle",
               {Label("abcdef", {100, 100, 300, 200}), Label("", {300, 100, 800, 200})},
               {{100, 100, 600, 200}, {300, 100, 800, 200}},
               {0, 0, 3000, 2000}},
        FitRow{"TooLongToWrapOrWidenMovesWhatIsRightOfIt",
               {Label("abcdef", {100, 100, 300, 200}), Label("x", {500, 100, 300, 200}),
                Label("under", {100, 300, 600, 200})},
               {{100, 100, 600, 200}, {800, 100, 300, 200}, {100, 300, 600, 200}},
               {0, 0, 3300, 2000}}),
    [](const ::testing::TestParamInfo<FitRow>& info) { return std::string(info.param.name); });

// The design is not marked as translated, so "abcdef" stays in its 300 although it needs 600.
TEST(FitTextsTest, TheDesignsOwnTextsKeepEveryRectangleButTakeTheSizeOfAnAutoSizedOne) {
    WindowDesign design;
    design.placement = {0, 0, 3000, 2000};
    design.controls = {Label("abcdef", {100, 100, 300, 200}), Button("abcdef", {500, 100, 300, 200}),
                       AutoSized("abc", {100, 400, 500, 100})};
    const FittedLayout fitted = FitTexts(design, Measure);
    EXPECT_EQ(fitted.rects,
              (std::vector<TwipsRect>{{100, 100, 300, 200}, {500, 100, 300, 200}, {100, 400, 300, 200}}));
    // The auto-sized label grows from 100 to 200 high, moving the lowest edge from 500 to 600,
    // hence 2100. It also becomes narrower, which leaves the window's width alone.
    EXPECT_EQ(fitted.placement, (TwipsRect{0, 0, 3000, 2100}));
}

TEST(FitTextsTest, TheWidestOfTheRunTimeTextsCounts) {
    Control button = Switch({100, 100, 300, 200});
    // The longest text comes first here, so keeping only the size of the last one would give 200
    // and fail.
    button.otherTexts = {"Offff", "On"};
    // The control's own text comes first, even when empty, and then the others in their order.
    EXPECT_EQ(TextsOf(button), (std::vector<std::string_view>{"", "Offff", "On"}));
    WindowDesign design;
    design.translated = true;
    design.controls = {button};
    EXPECT_EQ(FitTexts(design, Measure).rects.front(), (TwipsRect{100, 100, 500, 200}));
}

} // namespace
