// SPDX-License-Identifier: MIT
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "forms/Forms.h"
#include "forms/Language.h"
#include "forms/Layout.h"
#include "forms/TextFit.h"
#include "tests/common/FakeMeasure.h"

namespace {

// Lays out the windows' designs with a fake text measure and checks the pixel rectangles, sizes
// and margins that come back. LayOutTest runs its checks on every mix of language, window kind and
// display from AllCases, asking LayOut anew in each test. The plain tests below it use fixed
// expected numbers, either on the real designs or on small designs built by hand. The one measure
// here is shared and constant, so a test that needs another picture size changes its own copy.
const TextMeasure Measure = FakeMeasure::Make();

// A control's own font wins over the window's. The reference points into one of the two arguments,
// so both must outlive its use.
const Font& FontOf(const WindowDesign& design, const Control& control) {
    return control.font ? *control.font : design.font;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 10 and one starting at x = 10 pass as neighbours.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// Applies the same strict rule as Overlap, but to the design's twips before any scaling or growth.
// A pair that only touches in the design thus counts as separate and must stay separate in pixels.
bool DesignedToOverlap(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Selects the kinds whose text is checked for room and collisions; lines and pictures fall
// outside, so a text may cross them without failing.
bool ShowsText(const Control& control) {
    return control.kind == ControlKind::Label || control.kind == ControlKind::PushButton ||
           control.kind == ControlKind::Link;
}

// The name becomes part of a generated test name, where GoogleTest accepts only letters, digits
// and underscores, and no two tests of a suite may share a name.
struct Display {
    const char* name;
    DisplayScale scale;
};

// The designs' own density and three others, each with a zoom: Windows at 150 % and 200 %, and a
// face that scales by itself zoomed in and out.
const std::vector<Display> Displays{{"96dpi", {96, Zoom()}},
                                    {"144dpi", {144, Zoom()}},
                                    {"192dpi_zoom150", {192, Zoom::Percent(150)}},
                                    {"96dpi_zoom67", {96, Zoom::Percent(67)}},
                                    {"120dpi_zoom300", {120, Zoom::Percent(300)}}};

// English as designed, the longest real language and the pseudo-language, whose texts are longer
// still and not Western.
const std::vector<std::string_view> Languages{EnglishLanguage, "de", "qps"};

// The language is only a view, so it must refer to text that lives as long as the tests do; the
// entries of Languages do.
struct Case {
    std::string_view language;
    ChildKind kind;
    Display display;
};

// GoogleTest finds this operator through the namespace of Case and uses it to print the parameter
// of a failing test. The window's name is taken from the English design so that it reads the same
// in every language.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.language << " " << DesignOf(c.kind, EnglishLanguage).name << " " << c.display.name;
}

// Builds the full product, so a new language, window kind or display is covered by adding it to
// its list. Each window kind yields 15 cases, from three languages and five displays.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const std::string_view language : Languages) {
        for (const ChildKind kind : AllChildKinds) {
            for (const Display& display : Displays) {
                cases.push_back({language, kind, display});
            }
        }
    }
    return cases;
}

class LayOutTest : public ::testing::TestWithParam<Case> {
protected:
    [[nodiscard]] const WindowDesign& Design() const {
        return DesignOf(GetParam().kind, GetParam().language);
    }
    [[nodiscard]] const DisplayScale& Scale() const { return GetParam().display.scale; }
    // Lays the window out afresh on each call, so a test keeps the result in a local while it
    // refers to its rectangles.
    [[nodiscard]] WindowLayout Laid() const { return LayOut(Design(), Scale(), Measure); }
};

// A translated text has room at every scale; the designs' own texts keep their rectangles but for
// the lines a label needs.
TEST_P(LayOutTest, EveryTextShowsWholeAndNoTwoTextsMeetUnlessDesignedSo) {
    const WindowDesign& design = Design();
    const WindowLayout layout = Laid();
    // Rectangles are matched to controls by index alone, so a differing count must end the test
    // before the loop reads past either list.
    ASSERT_EQ(layout.rects.size(), design.controls.size());
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const Control& control = design.controls[i];
        // In an untranslated design only labels are checked, since buttons and links keep their
        // designed rectangles there. In a translated one every control that shows text is checked.
        if (!ShowsText(control) || (!design.translated && control.kind != ControlKind::Label)) {
            continue;
        }
        const PixelRect& rect = layout.rects[i];
        // A control can have more than one text to show, and its single rectangle must hold each
        // of them.
        for (const std::string_view text : TextsOf(control)) {
            // The need is measured at the width the layout gave, so the height includes the lines
            // that this width forces.
            const PixelSize need =
                FakeMeasure::Extent(control, FontOf(design, control), Scale(), text, rect.width);
            // An untranslated label keeps its designed width and may only gain height, so its
            // width is not held against the text.
            if (design.translated) {
                EXPECT_LE(need.width, rect.width) << control.name << " \"" << text << "\"";
            }
            EXPECT_LE(need.height, rect.height) << control.name << " \"" << text << "\"";
        }
        // Starting after i visits a pair once, which is enough because Overlap gives the same
        // answer in either order.
        for (std::size_t j = i + 1; j < design.controls.size(); ++j) {
            const Control& other = design.controls[j];
            if (ShowsText(other) && !DesignedToOverlap(control.rect, other.rect)) {
                EXPECT_FALSE(Overlap(rect, layout.rects[j])) << control.name << " meets " << other.name;
            }
        }
    }
}

// The room scrolled over holds every control, with the margin left and above repeated right and below.
TEST_P(LayOutTest, ScrollExtentHoldsEveryControlWithItsMargins) {
    const WindowLayout layout = Laid();
    // Starting from the first rectangle rather than from 0 keeps the real margin: a minimum begun
    // at 0 would stay there. It also means the window must have at least one control.
    int left = layout.rects.front().left;
    int top = layout.rects.front().top;
    int right = 0;
    int bottom = 0;
    for (const PixelRect& rect : layout.rects) {
        left = std::min(left, rect.left);
        top = std::min(top, rect.top);
        right = std::max(right, rect.Right());
        bottom = std::max(bottom, rect.Bottom());
    }
    EXPECT_EQ(layout.content, (PixelRect{left, top, right - left, bottom - top}));
    // The left margin is added once more on the right, and the top one below. For the English
    // board at 96 dpi the margins are 24 and 16 pixels, so controls ending at 745 and 521 give 769
    // by 537.
    EXPECT_EQ(layout.scrollExtent, (PixelSize{right + left, bottom + top}));
}

// Each mark's text stands centred over its character of the marked text at its place, as wide as
// its own text with a pixel to spare, on its designed line.
TEST_P(LayOutTest, MarksStandOverTheirCharacters) {
    const WindowDesign& design = Design();
    const WindowLayout layout = Laid();
    int marks = 0;
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const Control& mark = design.controls[i];
        if (!mark.markOver) {
            continue;
        }
        ++marks;
        const Control& marked = design.ControlNamed(mark.markOver->control);
        // Turns the reference back into an index by pointer distance, which holds only while
        // ControlNamed returns an element of this very design's controls and not a copy.
        const auto at = static_cast<std::size_t>(&marked - design.controls.data());
        const std::vector<double> advances =
            FakeMeasure::Advances(FontOf(design, marked), Scale(), marked.text);
        // The centre is the marked text's left edge, half the advance of the marked character and,
        // from the loop below, the advances before it. With advances of 6 and character 2 that is
        // left + 3 + 12. Fractions are kept so that rounding errors do not add up along the text.
        double centre =
            layout.rects[at].left + (advances.at(static_cast<std::size_t>(mark.markOver->character)) / 2);
        for (int c = 0; c < mark.markOver->character; ++c) {
            centre += advances.at(static_cast<std::size_t>(c));
        }
        const PixelRect& rect = layout.rects[i];
        double width = 0;
        for (const double advance : FakeMeasure::Advances(FontOf(design, mark), Scale(), mark.text)) {
            width += advance;
        }
        // The left edge is a whole pixel while the centre may be fractional, so rounding alone can
        // put them half a pixel apart.
        EXPECT_NEAR(rect.left + (width / 2), centre, 0.5) << mark.name;
        EXPECT_EQ(rect.width, FakeMeasure::Width(FontOf(design, mark), Scale(), mark.text) + 1) << mark.name;
        EXPECT_EQ(rect.top, Scale().Pixels(mark.rect.top)) << mark.name;
    }
    // The count keeps the test from passing without having checked a mark, and shows that windows
    // other than the board have none.
    EXPECT_EQ(marks, GetParam().kind == ChildKind::Board ? 4 : 0);
}

// The frame's client area holds the board whole at the normal zoom, whatever zoom the board is at.
TEST_P(LayOutTest, OnlyTheBoardGivesTheFrameItsMinimumAtTheNormalZoom) {
    const WindowLayout layout = Laid();
    if (GetParam().kind != ChildKind::Board) {
        EXPECT_FALSE(layout.frameMinimum.has_value());
        return;
    }
    ASSERT_TRUE(layout.frameMinimum.has_value());
    // Keeps the density but drops the zoom, so the expected minimum follows the monitor and not
    // the user's zoom.
    const WindowLayout normal = LayOut(Design(), {Scale().dpi, Zoom()}, Measure);
    EXPECT_EQ(*layout.frameMinimum, normal.scrollExtent);
}

// Names each test by language, window and display, which together are unique because AllCases
// makes each mix once.
INSTANTIATE_TEST_SUITE_P(Windows, LayOutTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = std::string(info.param.language) + "_" +
                                                DesignOf(info.param.kind, EnglishLanguage).name + "_" +
                                                info.param.display.name;
                             return name;
                         });

// The board as designed: the binary readout reaches furthest right, the octal readout furthest
// down, the leftmost control stands at 360 twips and the topmost at 240. A translation that makes
// room widens it.
TEST(LayOutBoardTest, FrameMinimumIsTheBoardWithItsMarginsAndGrowsWithItsTexts) {
    struct Row {
        DisplayScale scale;
        PixelSize english; // at the scale's density and the normal zoom
    };
    // The sizes follow the density alone: 769 by 537 at 96 dpi becomes 1153.5 by 805.5 at 144 dpi,
    // rounded up to 1154 by 806. At 192 dpi it just doubles to 1538 by 1074, although that row is
    // zoomed to 200 %.
    for (const Row& row : {Row{{96, Zoom()}, {769, 537}}, Row{{144, Zoom()}, {1154, 806}},
                           Row{{192, Zoom::Percent(200)}, {1538, 1074}}}) {
        // The size is copied out before the temporary layout is destroyed at the end of the
        // statement.
        const PixelSize english =
            *LayOut(DesignOf(ChildKind::Board, EnglishLanguage), row.scale, Measure).frameMinimum;
        EXPECT_EQ(english, row.english) << row.scale.dpi;
        for (const std::string_view language : {"de", "qps"}) {
            const PixelSize translated =
                *LayOut(DesignOf(ChildKind::Board, language), row.scale, Measure).frameMinimum;
            EXPECT_GE(translated.width, english.width) << language;
            EXPECT_GE(translated.height, english.height) << language;
        }
    }
}

// Unmeasured, every window stands as designed, in every language.
TEST(LayOutBoardTest, WithoutAMeasureTheWindowStandsAsDesigned) {
    for (const std::string_view language : Languages) {
        for (const Display& display : Displays) {
            for (const ChildKind kind : AllChildKinds) {
                const WindowDesign& design = DesignOf(kind, language);
                const WindowLayout layout = LayOut(design, display.scale, TextMeasure{});
                for (std::size_t i = 0; i < design.controls.size(); ++i) {
                    const Control& control = design.controls[i];
                    // Lines are left out because their thickness comes from a line width in pixels
                    // and not from the height in their twips rectangle.
                    if (control.kind != ControlKind::Line) {
                        const TwipsRect& r = control.rect;
                        const DisplayScale& scale = display.scale;
                        EXPECT_EQ(layout.rects[i], (PixelRect{scale.Pixels(r.left), scale.Pixels(r.top),
                                                              scale.Pixels(r.width), scale.Pixels(r.height)}))
                            << language << " " << design.name << " " << control.name << " " << display.name;
                    }
                }
                EXPECT_EQ(layout.placement, PlacementOf(design, display.scale));
            }
        }
        // With nothing measured no text can make room, so each language gives the same minimum as
        // the English board.
        EXPECT_EQ(*LayOut(DesignOf(ChildKind::Board, language), {96, Zoom()}, TextMeasure{}).frameMinimum,
                  (PixelSize{769, 537}))
            << language;
    }
}

// Growth goes to the right and downwards only: the left and top edges must equal the designed
// ones, while width and height may be larger.
TEST(LayOutBoardTest, TheWindowPlacementGrowsWithItsTextsAndNeverShrinks) {
    for (const std::string_view language : Languages) {
        for (const Display& display : Displays) {
            const WindowDesign& about = DesignOf(ChildKind::About, language);
            const PixelRect designed = PlacementOf(about, display.scale);
            const PixelRect laid = LayOut(about, display.scale, Measure).placement;
            EXPECT_EQ(designed.left, display.scale.Pixels(about.placement.left));
            EXPECT_EQ(designed.width, display.scale.Pixels(about.placement.width));
            EXPECT_EQ(laid.left, designed.left) << language << " " << display.name;
            EXPECT_EQ(laid.top, designed.top) << language << " " << display.name;
            EXPECT_GE(laid.width, designed.width) << language << " " << display.name;
            EXPECT_GE(laid.height, designed.height) << language << " " << display.name;
        }
    }
}

// The name is copied before the text is moved; the other way round it would be taken from a
// moved-from string. The kind is not set, so the tests rely on a default Control growing like a
// label.
Control LabelAt(std::string text, TwipsRect rect) {
    Control label;
    label.name = text;
    label.text = std::move(text);
    label.rect = rect;
    return label;
}

// A label grows downwards by as much as its lines need at the scale, be it a pixel; one with room
// keeps its height.
TEST(LayOutGrowthTest, ALabelGrowsByWhatItsLinesMissEvenAPixel) {
    const Font font{"Sans", 10, false, false, false};
    for (const Display& display : Displays) {
        const DisplayScale& scale = display.scale;
        const int line = FakeMeasure::LineHeight(font, scale);
        struct Row {
            const char* name;
            const char* text;
            int expected;
        };
        // The box is one pixel short of two lines. With a line of 10 pixels it is 19 high: one
        // line fits and keeps 19, two lines need 20 and add a single pixel, three lines need 30.
        for (const Row& row : {Row{"OneLineWithRoom", "ab", (2 * line) - 1},
                               Row{"TwoLinesAPixelShort", "abcdefgh abcdefgh", 2 * line},
                               Row{"ThreeLines", "abcdefgh abcdefgh abcdefgh", 3 * line}}) {
            WindowDesign design;
            design.font = font;
            // Room for a word, not for two; two lines but a pixel.
            const TwipsRect rect{0, 0, scale.TwipsHolding(FakeMeasure::Width(font, scale, "abcdefgh a")),
                                 scale.TwipsHolding((2 * line) - 1)};
            design.controls = {LabelAt(row.text, rect)};
            EXPECT_EQ(LayOut(design, scale, Measure).rects.front().height, row.expected)
                << row.name << " " << display.name;
        }
    }
}

// Puts a line, a picture that sizes itself and the same picture with a fixed size into one design,
// so that the two picture rules are compared on equal rectangles.
TEST(LayOutControlsTest, LinesKeepTheirThicknessAndPicturesTakeTheirPicturesSize) {
    WindowDesign design;
    Control line;
    line.kind = ControlKind::Line;
    line.rect = {240, 2760, 5417, 0};
    line.lineWidth = 2;
    Control picture;
    picture.kind = ControlKind::Picture;
    picture.autoSize = true;
    picture.rect = {120, 240, 1305, 1125};
    Control designedPicture = picture;
    designedPicture.autoSize = false;
    design.controls = {line, picture, designedPicture};
    // Works on a copy, so that the shared measure still has no picture function for the last check
    // of the loop.
    TextMeasure measure = Measure;
    measure.picture = [](const Control& /*control*/, const DisplayScale& scale) {
        // Only the picture's 83 by 71 pixels are scaled; the 4 added pixels stay the same at every
        // density and zoom.
        return PixelSize{scale.Scale(83) + 4, scale.Scale(71) + 4};
    };
    struct Row {
        DisplayScale scale;
        PixelRect line;
        PixelRect picture;
    };
    // At 144 dpi the picture is 124.5 rounded to 125, plus 4, so 129 wide, while its designed 1305
    // twips would give 131. At 96 dpi both come to 87, so only the other rows tell the two rules
    // apart. The line's width of 2 becomes 3 at 144 dpi and 1 at 50 %.
    for (const Row& row : {Row{{96, Zoom()}, {16, 184, 361, 2}, {8, 16, 87, 75}},
                           Row{{144, Zoom()}, {24, 276, 542, 3}, {12, 24, 129, 111}},
                           Row{{96, Zoom::Percent(50)}, {8, 92, 181, 1}, {4, 8, 46, 40}}}) {
        const WindowLayout layout = LayOut(design, row.scale, measure);
        EXPECT_EQ(layout.rects[0], row.line) << row.scale.dpi;
        EXPECT_EQ(layout.rects[1], row.picture) << row.scale.dpi;
        const PixelRect designed{row.scale.Pixels(120), row.scale.Pixels(240), row.scale.Pixels(1305),
                                 row.scale.Pixels(1125)};
        EXPECT_EQ(layout.rects[2], designed) << row.scale.dpi;
        // Without a picture measure, the box keeps its designed size.
        EXPECT_EQ(LayOut(design, row.scale, Measure).rects[1], designed) << row.scale.dpi;
    }
}

TEST(DisplayScaleTest, ConvertsLikeTheWindowSystemRoundingHalvesAwayFromZero) {
    struct Row {
        DisplayScale scale;
        int twips;
        int pixels;
        int designPixels;
        int scaled;
        int focusMargin;
    };
    // A pixel at 96 dpi is 15 twips. At 144 dpi 1095 twips are 109.5 pixels and become 110, and
    // the negative value becomes -110 rather than -109. In the last row 7335 twips are 611.25
    // pixels at 120 dpi, and 67 % of that is 409.54, so 410.
    for (const Row& row :
         {Row{{96, Zoom()}, 1095, 73, 8, 8, 8}, Row{{144, Zoom()}, 1095, 110, 1, 2, 12},
          Row{{144, Zoom()}, -1095, -110, -1, -2, 12}, Row{{96, Zoom::Percent(50)}, 15, 1, 1, 1, 4},
          Row{{120, Zoom::Percent(67)}, 7335, 410, 3, 3, 7}}) {
        EXPECT_EQ(row.scale.Pixels(row.twips), row.pixels) << row.scale.dpi << " " << row.twips;
        EXPECT_EQ(row.scale.Scale(row.designPixels), row.scaled) << row.scale.dpi << " " << row.designPixels;
        // The margin does not depend on controls, so an empty design is enough to read it. It goes
        // as 8 pixels scaled: 6.7 gives 7 at 120 dpi and 67 %.
        EXPECT_EQ(LayOut(WindowDesign{}, row.scale, Measure).focusMargin, row.focusMargin);
    }
    // The twips that hold a measure come back as at least as many pixels, and no more than one more.
    for (const Display& display : Displays) {
        for (int pixels = 0; pixels < 400; ++pixels) {
            const int back = display.scale.Pixels(display.scale.TwipsHolding(pixels));
            EXPECT_GE(back, pixels) << display.name;
            EXPECT_LE(back, pixels + 1) << display.name;
        }
        // Scaling down loses information, so not every number can come back: at 96 dpi and 67 %
        // both 19 and 20 become 13. The check holds for 19, as 13 divided by 0.67 is about 19.4.
        EXPECT_EQ(display.scale.Unscale(display.scale.Scale(19)), 19) << display.name;
    }
    // A point is 1/72 inch, so 13.5 points at 144 dpi are 27 pixels; below, 8.25 points are 11
    // pixels at 96 dpi and 22 once zoomed to 200 %.
    EXPECT_EQ((DisplayScale{144, Zoom()}).FontHeight(13.5), 27);
    EXPECT_EQ((DisplayScale{96, Zoom::Percent(200)}).FontHeight(8.25), 22);
}

} // namespace
