// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstddef>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "forms/Forms.h"
#include "forms/Layout.h"
#include "tests/common/FakeMeasure.h"

namespace {

const TextMeasure Measure = FakeMeasure::Make();

int MarginAt(const DisplayScale& scale) {
    return LayOut(WindowDesign{}, scale, Measure).focusMargin;
}

// Each row a control and the part of the content a window shows, at a scale whose focus margin the
// layout gives: 8 pixels at 96 DPI, 12 at 144, 24 at 192 DPI zoomed to 150 % and 4 at half size.
struct ShowingRow {
    const char* name;
    DisplayScale scale;
    PixelRect control;
    PixelRect view;
    PixelSize extent;
    PixelPoint expected;
};

const std::vector<ShowingRow> ShowingRows{
    {"inside, with its margins", {96, Zoom()}, {100, 100, 50, 20}, {0, 0, 400, 300}, {1000, 800}, {0, 0}},
    {"inside, scrolled", {96, Zoom()}, {300, 400, 50, 20}, {250, 300, 400, 300}, {1000, 800}, {250, 300}},
    {"below", {96, Zoom()}, {100, 500, 50, 20}, {0, 0, 400, 300}, {1000, 800}, {0, 228}},
    {"above", {96, Zoom()}, {100, 100, 50, 20}, {0, 400, 400, 300}, {1000, 800}, {0, 92}},
    {"right of it", {96, Zoom()}, {600, 100, 50, 20}, {0, 0, 400, 300}, {1000, 800}, {258, 0}},
    {"partly left of it", {96, Zoom()}, {280, 100, 50, 20}, {300, 0, 400, 300}, {1000, 800}, {272, 0}},
    {"below and right of it", {96, Zoom()}, {600, 500, 50, 20}, {0, 0, 400, 300}, {1000, 800}, {258, 228}},
    // Shown, but not the room beside it: it moves by the margin alone.
    {"shown, its margin not", {96, Zoom()}, {100, 285, 50, 10}, {0, 0, 400, 300}, {1000, 800}, {0, 3}},
    // Larger than the window: its start shows, from either side.
    {"larger, from before it", {96, Zoom()}, {100, 50, 600, 500}, {0, 0, 400, 300}, {1000, 800}, {92, 42}},
    {"larger, from past it", {96, Zoom()}, {100, 50, 600, 500}, {500, 400, 400, 300}, {1000, 800}, {92, 42}},
    {"larger by its margins alone",
     {96, Zoom()},
     {100, 50, 390, 290},
     {0, 0, 400, 300},
     {1000, 800},
     {92, 42}},
    // Never past the ends of the room the window scrolls over.
    {"at the far end", {96, Zoom()}, {980, 780, 20, 20}, {0, 0, 400, 300}, {1000, 800}, {600, 500}},
    {"at the start", {96, Zoom()}, {4, 4, 20, 20}, {50, 50, 400, 300}, {1000, 800}, {0, 0}},
    {"all content fits", {96, Zoom()}, {250, 150, 40, 40}, {0, 0, 400, 300}, {300, 200}, {0, 0}},
    {"below, 144 DPI", {144, Zoom()}, {150, 750, 75, 30}, {0, 0, 600, 450}, {1500, 1200}, {0, 342}},
    {"larger, 144 DPI", {144, Zoom()}, {150, 75, 900, 750}, {0, 0, 600, 450}, {1500, 1200}, {138, 63}},
    {"above and left of it, 192 DPI at 150 %",
     {192, Zoom::Percent(150)},
     {300, 300, 150, 60},
     {600, 900, 1200, 900},
     {3000, 2400},
     {276, 276}},
    {"right of it, half size",
     {96, Zoom::Percent(50)},
     {300, 50, 25, 10},
     {0, 0, 200, 150},
     {500, 400},
     {129, 0}},
};

TEST(ScrollShowingTest, MovesTheLeastThatShowsTheControlWithItsMargins) {
    for (const ShowingRow& row : ShowingRows) {
        const PixelPoint to = ScrollShowing(row.control, row.view, row.extent, MarginAt(row.scale));
        EXPECT_EQ(to, row.expected) << row.name << ": went to " << to.x << ", " << to.y;
    }
}

// Every control of every window, in a window half as large as its content, at several scales: each
// shows with its margins where it can, and a second look moves nothing.
TEST(ScrollShowingTest, ShowsEveryControlOfEveryWindow) {
    for (const DisplayScale scale : {DisplayScale{96, Zoom()}, DisplayScale{144, Zoom::Percent(200)},
                                     DisplayScale{120, Zoom::Percent(67)}}) {
        for (const ChildKind kind : AllChildKinds) {
            const WindowLayout layout = LayOut(DesignOf(kind), scale, Measure);
            const PixelSize extent = layout.scrollExtent;
            const int margin = layout.focusMargin;
            for (std::size_t i = 0; i < layout.rects.size(); ++i) {
                const PixelRect& control = layout.rects[i];
                const PixelRect view{extent.width / 3, extent.height / 3, extent.width / 2,
                                     extent.height / 2};
                const PixelPoint to = ScrollShowing(control, view, extent, margin);
                const PixelRect shown{to.x, to.y, view.width, view.height};
                EXPECT_GE(to.x, 0);
                EXPECT_GE(to.y, 0);
                EXPECT_LE(shown.Right(), extent.width);
                EXPECT_LE(shown.Bottom(), extent.height);
                if (control.width + (2 * margin) <= view.width) {
                    EXPECT_LE(shown.left, std::max(control.left - margin, 0)) << scale.dpi << " " << i;
                    EXPECT_GE(shown.Right(), std::min(control.Right() + margin, extent.width))
                        << scale.dpi << " " << i;
                }
                if (control.height + (2 * margin) <= view.height) {
                    EXPECT_LE(shown.top, std::max(control.top - margin, 0)) << scale.dpi << " " << i;
                    EXPECT_GE(shown.Bottom(), std::min(control.Bottom() + margin, extent.height))
                        << scale.dpi << " " << i;
                }
                EXPECT_EQ(ScrollShowing(control, shown, extent, margin), to) << scale.dpi << " " << i;
            }
        }
    }
}

TEST(ScrollShowingTest, TheScrollStepFollowsTheScale) {
    struct Row {
        DisplayScale scale;
        int step;
    };
    for (const Row& row : {Row{{96, Zoom()}, 16}, Row{{144, Zoom()}, 24}, Row{{192, Zoom::Percent(150)}, 48},
                           Row{{96, Zoom::Percent(50)}, 8}}) {
        EXPECT_EQ(LayOut(WindowDesign{}, row.scale, Measure).scrollStep, row.step) << row.scale.dpi;
    }
}

} // namespace
