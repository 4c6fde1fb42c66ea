// SPDX-License-Identifier: MIT
#include <cstddef>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "forms/Zoom.h"

namespace {

// The steps expected up and down from one starting percentage; at an end the step in that
// direction gives the end again.
struct StepRow {
    const char* name;
    int from; // any percentage: Zoom::Percent holds it within the table
    int in;
    int out;
};

std::ostream& operator<<(std::ostream& out, const StepRow& row) {
    return out << row.name;
}

class ZoomStepTest : public ::testing::TestWithParam<StepRow> {};

TEST_P(ZoomStepTest, MovesToTheNextStepAndStaysAtTheEnds) {
    const StepRow& row = GetParam();
    const Zoom zoom = Zoom::Percent(row.from);
    EXPECT_EQ(zoom.In().Percent(), row.in);
    EXPECT_EQ(zoom.Out().Percent(), row.out);
    EXPECT_EQ(zoom.Stepped(1), zoom.In());
    EXPECT_EQ(zoom.Stepped(-1), zoom.Out());
}

// 120 is within the range but no step: it is kept as it is, and goes up to 125 or down to 110. 10
// is first raised to 50, so its next step up is 67.
INSTANTIATE_TEST_SUITE_P(
    Table, ZoomStepTest,
    ::testing::Values(StepRow{"NormalUp", 100, 110, 90}, StepRow{"SmallestStaysDown", 50, 67, 50},
                      StepRow{"LargestStaysUp", 300, 300, 250}, StepRow{"ThirdsStep", 67, 75, 50},
                      StepRow{"BetweenStepsGoesToTheNearerInThatDirection", 120, 125, 110},
                      StepRow{"BelowTheTableIsHeldAtTheSmallest", 10, 67, 50},
                      StepRow{"AboveTheTableIsHeldAtTheLargest", 1000, 300, 250},
                      StepRow{"NegativeIsHeldAtTheSmallest", -40, 67, 50}),
    [](const ::testing::TestParamInfo<StepRow>& info) { return std::string(info.param.name); });

TEST(ZoomTest, EveryStepIsReachedInOrderFromEitherEnd) {
    // 0 is below the table and held at its smallest step, which starts the walk at the front.
    Zoom zoom = Zoom::Percent(0);
    for (const int step : Zoom::Steps) {
        EXPECT_EQ(zoom.Percent(), step);
        zoom = zoom.In();
    }
    // The last pass of the loop already asked for a step beyond the largest one and stayed there.
    EXPECT_EQ(zoom.Percent(), Zoom::Steps.back());
    // The index is unsigned, so it is tested before it is decremented: the body sees the last
    // index down to 0 and never wraps.
    for (std::size_t i = Zoom::Steps.size(); i-- > 0;) {
        EXPECT_EQ(zoom.Percent(), Zoom::Steps.at(i));
        zoom = zoom.Out();
    }
    EXPECT_EQ(zoom.Percent(), Zoom::Steps.front());
}

TEST(ZoomTest, StartsNormalAndManyStepsStopAtTheEnds) {
    EXPECT_TRUE(Zoom().IsNormal());
    EXPECT_EQ(Zoom().Stepped(100).Percent(), 300);
    EXPECT_EQ(Zoom().Stepped(-100).Percent(), 50);
    // The way back is exact only because three steps up from normal do not reach past the end.
    EXPECT_EQ(Zoom().Stepped(3).Stepped(-3), Zoom());
}

struct ScaleRow {
    int percent;
    int length;
    int scaled;
};

class ZoomScaleTest : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(ZoomScaleTest, RoundsToTheNearestAndKeepsAThinLine) {
    const ScaleRow& row = GetParam();
    const Zoom zoom = Zoom::Percent(row.percent);
    EXPECT_EQ(zoom.Scale(row.length), row.scaled);
}

// Halves round away from zero: 50% of 25 is 12.5 and gives 13, and 50% of -3 is -1.5 and gives -2.
// A line of 1 at 50% becomes 1 and does not vanish, while 0 stays 0.
INSTANTIATE_TEST_SUITE_P(Lengths, ZoomScaleTest,
                         ::testing::Values(ScaleRow{100, 25, 25}, ScaleRow{200, 25, 50}, ScaleRow{50, 25, 13},
                                           ScaleRow{50, 1, 1}, ScaleRow{67, 19, 13}, ScaleRow{150, 19, 29},
                                           ScaleRow{300, 0, 0}, ScaleRow{50, -3, -2}));

TEST(ZoomTest, UnscaleGivesBackTheDesignedLength) {
    for (const int step : Zoom::Steps) {
        const Zoom zoom = Zoom::Percent(step);
        for (const int length : {19, 21, 25, 375}) {
            // Rounding can cost one unit: 21 at 50% is 10.5, scaled to 11, and comes back as 22.
            EXPECT_NEAR(zoom.Unscale(zoom.Scale(length)), length, 1) << step << "% of " << length;
        }
    }
}

TEST(WheelStepsTest, WholeNotchesStepAndFinerTurnsAddUp) {
    WheelSteps wheel;
    EXPECT_EQ(wheel.Add(120), 1);
    EXPECT_EQ(wheel.Add(-240), -2);
    // One notch is 120. Smaller turns are kept between calls, so the third 40 completes a step,
    // and the same object has to receive them all.
    EXPECT_EQ(wheel.Add(40), 0);
    EXPECT_EQ(wheel.Add(40), 0);
    EXPECT_EQ(wheel.Add(40), 1);
    EXPECT_EQ(wheel.Add(-60), 0);
    EXPECT_EQ(wheel.Add(-60), -1);
}

} // namespace
