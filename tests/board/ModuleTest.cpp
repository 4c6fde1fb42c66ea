// SPDX-License-Identifier: MIT
#include <cstdint>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "board/Digits.h"
#include "board/Module1.h"
#include "tests/common/ReadoutCases.h"
#include "tests/common/RecordingBoardView.h"

namespace {

// Drives the board module through a view that records its calls, and checks the texts shown, the
// order of the calls and the state left in the board. The fixture gives each of its tests a reset
// board and an empty log. Fixed cases come from a table, and a seeded random run is compared with
// a plain integer in which switch n is bit n - 1. The digit conversion is tested separately at the
// end.
const std::string Hex = "Sorry, number too large to evaluate. ";
// The hexadecimal message ends in a space and the octal one does not; the comparisons are exact,
// so the two cannot be merged.
const std::string Oct = "Sorry, number too large to evaluate.";

class BoardTest : public ::testing::Test {
protected:
    BoardTest() {
        board.SetView(&view);
        board.ResetBoard();
        // ResetBoard has just written 32 captions through the view; dropping them lets a test
        // compare the log with its own calls alone.
        view.calls.clear();
    }

    const std::string& ReadoutText(Readout r) const { return view.readouts.at(static_cast<std::size_t>(r)); }

    // Declared before the board, so it is destroyed after it: the board has been given a pointer
    // to this view.
    RecordingBoardView view;
    Module1 board;
};

class ReadoutTable : public BoardTest, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(ReadoutTable, ShowsTheNumberTheLitLampsForm) {
    const ReadoutCase& c = GetParam();
    for (const int n : c.clicks) {
        // In a case's clicks, 0 stands for clearing the board and other numbers for the switch to
        // flip.
        if (n == 0) {
            board.ClearBoard();
        } else {
            board.ToggleSwitch(n);
        }
    }
    EXPECT_EQ(ReadoutText(Readout::Binary), c.binary);
    EXPECT_EQ(ReadoutText(Readout::Decimal), c.decimal);
    EXPECT_EQ(ReadoutText(Readout::Hexadecimal), c.hexadecimal);
    EXPECT_EQ(ReadoutText(Readout::Octal), c.octal);
    // ClearBoard empties BinaryText while the readout shows zeros, so the two agree only when the
    // last click was a flip. back() needs at least one click in each case.
    if (c.clicks.back() != 0) {
        EXPECT_EQ(board.State().BinaryText, c.binary);
    }
}

// The case's name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReadoutTable, ::testing::ValuesIn(ReadoutCases()),
                         [](const ::testing::TestParamInfo<ReadoutCase>& info) { return info.param.name; });

TEST_F(BoardTest, AllOnGivesTheFullTotal) {
    for (int n = 1; n <= 32; ++n) {
        board.ToggleSwitch(n);
    }
    // The weights 1, 2, 4 up to 2147483648 add up to 2^32 - 1, the largest value 32 bits hold, so
    // the total must be unsigned.
    EXPECT_EQ(board.State().BoardTotal, 4294967295U);
    EXPECT_EQ(board.State().SwitchWeight[31], 2147483648U);
}

TEST_F(BoardTest, ToggleOnCallsInOrder) {
    board.ToggleSwitch(5);
    // Switch 5 weighs 2^4 = 16, which is 10 in hexadecimal and 20 in octal. The decimal text
    // starts with a space.
    const std::vector<std::string> expected{
        "caption 5 On",          "lamp 5 lit",
        "readout decimal [ 16]", "readout binary [00000000000000000000000000010000]",
        "readout hex [10]",      "readout octal [20]",
    };
    EXPECT_EQ(view.calls, expected);
}

TEST_F(BoardTest, ToggleOffCallsInOrder) {
    board.ToggleSwitch(32);
    view.calls.clear();
    // Switch 32 alone is too large for the hexadecimal and octal readouts, so this second flip
    // also shows them going from the message back to a number.
    board.ToggleSwitch(32);
    const std::vector<std::string> expected{
        "caption 32 Off",       "lamp 32 dark",
        "readout decimal [ 0]", "readout binary [00000000000000000000000000000000]",
        "readout hex [0]",      "readout octal [0]",
    };
    EXPECT_EQ(view.calls, expected);
}

TEST_F(BoardTest, ResetWritesOnlyCaptions) {
    board.ToggleSwitch(3);
    board.ToggleSwitch(30);
    view.calls.clear();
    board.ResetBoard();
    std::vector<std::string> expected;
    for (int n = 1; n <= 32; ++n) {
        expected.push_back("caption " + std::to_string(n) + " Off");
    }
    // Comparing the whole log proves that no lamp or readout is written, so the view's lamps 3 and
    // 30 stay lit although their switches are now off.
    EXPECT_EQ(view.calls, expected);
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_FALSE(board.State().SwitchState[i]);
        EXPECT_EQ(board.State().SwitchWeight[i], 0U);
        EXPECT_EQ(board.State().SwitchDigit[i], '0');
    }
    // Reset leaves the total alone; the next flip recomputes it from switch 3 alone.
    EXPECT_EQ(board.State().BoardTotal, 4U + (1U << 29));
    board.ToggleSwitch(3);
    EXPECT_EQ(ReadoutText(Readout::Decimal), " 4");
}

TEST_F(BoardTest, ClearCallsInOrder) {
    board.ToggleSwitch(2);
    view.calls.clear();
    board.ClearBoard();
    // A clear writes fixed texts, unlike a flip that ends at zero: padded zeros, some with a
    // trailing space, and binary before decimal. All captions then come before the first lamp.
    std::vector<std::string> expected{
        "readout binary [00000000000000000000000000000000 ]",
        "readout decimal [ 0000000000 ]",
        "readout hex [0000000000 ]",
        "readout octal [000000000000000]",
    };
    for (int n = 1; n <= 32; ++n) {
        expected.push_back("caption " + std::to_string(n) + " Off");
    }
    for (int n = 1; n <= 32; ++n) {
        expected.push_back("lamp " + std::to_string(n) + " dark");
    }
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(board.State().BoardTotal, 0U);
    EXPECT_TRUE(board.State().BinaryText.empty());
}

TEST_F(BoardTest, AFlipChangesOnlyItsOwnCaption) {
    for (int n = 1; n <= 32; ++n) {
        board.ToggleSwitch(n); // on
        board.ToggleSwitch(n); // off
    }
    int captionCalls = 0;
    for (const std::string& call : view.calls) {
        if (call.rfind("caption ", 0) == 0) {
            // Each switch gives two caption calls, On and then Off. The call counted as 5 belongs
            // to switch 5 / 2 + 1 = 3 and, being odd, must say Off.
            const int flip = static_cast<int>(captionCalls / 2) + 1;
            const std::string expected =
                "caption " + std::to_string(flip) + (captionCalls % 2 ? " Off" : " On");
            EXPECT_EQ(call, expected);
            ++captionCalls;
        }
    }
    // Without this count the loop would also pass if captions were missing from the end of the
    // log, or if there were none.
    EXPECT_EQ(captionCalls, 64);
}

TEST_F(BoardTest, SwitchOutsideTheBoardIsRejected) {
    for (const int n : {0, -1, 33, 1000}) {
        EXPECT_THROW(board.ToggleSwitch(n), std::out_of_range) << n;
    }
    // The number is rejected before the view hears of anything, so a bad call leaves no half-made
    // change on show.
    EXPECT_TRUE(view.calls.empty());
}

TEST(BoardWithoutView, IsAProgrammingError) {
    Module1 board;
    EXPECT_THROW(board.ToggleSwitch(1), std::logic_error);
    EXPECT_THROW(board.ClearBoard(), std::logic_error);
}

std::string InBase(std::uint32_t value, int base) {
    std::string text;
    // The body runs once even for 0, which gives "0" and not an empty text. Digits come out lowest
    // first and go in at the front: 26 in base 16 gives A, then 1A.
    do {
        text.insert(text.begin(), "0123456789ABCDEF"[value % static_cast<unsigned>(base)]);
        value /= static_cast<unsigned>(base);
    } while (value != 0);
    return text;
}

std::string Binary32(std::uint32_t value) {
    std::string text;
    for (int bit = 31; bit >= 0; --bit) {
        text += ((value >> bit) & 1U) != 0 ? '1' : '0';
    }
    return text;
}

// Thousands of random flips, clears and resets, each checked against plain integer arithmetic.
TEST_F(BoardTest, RandomRunAgreesWithIntegerArithmetic) {
    std::mt19937 random(20261215U); // fixed seed: the same run everywhere
    std::uint32_t expected = 0;
    bool cleared = false;
    for (int step = 0; step < 20000; ++step) {
        // Of 100 rolls, 2 clear, 2 reset and 96 flip. Plain remainders keep the run the same with
        // every standard library, which its distributions do not promise.
        const std::uint32_t roll = random() % 100U;
        if (roll < 2) {
            board.ClearBoard();
            expected = 0;
            cleared = true;
        } else if (roll < 4) {
            view.lamps.fill(false); // reset runs as a freshly opened window, whose lamps are dark
            board.ResetBoard();
            // The board's own total keeps its old value after a reset, so it may differ from this
            // 0 until the next flip recomputes it; the checks below would fail here.
            expected = 0;
            continue; // the readouts keep the last flip's texts until the next one
        } else {
            const int n = static_cast<int>(random() % 32U) + 1;
            board.ToggleSwitch(n);
            // Exclusive or turns the bit over without asking whether it was set: with 5 expected,
            // flipping switch 3 (weight 4) leaves 1.
            expected ^= std::uint32_t{1} << (n - 1);
            cleared = false;
        }
        ASSERT_EQ(board.State().BoardTotal, expected) << "step " << step;
        // The cleared readout has a trailing space and BinaryText is empty, so neither would match
        // Binary32(0).
        if (cleared) {
            ASSERT_EQ(ReadoutText(Readout::Binary), "00000000000000000000000000000000 ");
            ASSERT_TRUE(board.State().BinaryText.empty());
        } else {
            ASSERT_EQ(board.State().BinaryText, Binary32(expected)) << "step " << step;
            ASSERT_EQ(ReadoutText(Readout::Binary), Binary32(expected));
            ASSERT_EQ(ReadoutText(Readout::Decimal), " " + std::to_string(expected));
            // The limit is the weight of switch 32, so the messages appear exactly when that
            // switch is on; 2147483647 is still shown as a number.
            const bool tooLarge = expected >= 2147483648U;
            ASSERT_EQ(ReadoutText(Readout::Hexadecimal), tooLarge ? Hex : InBase(expected, 16));
            ASSERT_EQ(ReadoutText(Readout::Octal), tooLarge ? Oct : InBase(expected, 8));
        }
        // All 32 switches are checked, not just the flipped one, so a stray change to another is
        // caught at the step that made it.
        for (std::size_t i = 0; i < 32; ++i) {
            const bool on = ((expected >> i) & 1U) != 0;
            ASSERT_EQ(board.State().SwitchState[i], on);
            ASSERT_EQ(board.State().SwitchWeight[i], on ? (std::uint32_t{1} << i) : 0U);
            ASSERT_EQ(board.State().SwitchDigit[i], on ? '1' : '0');
            ASSERT_EQ(view.lamps[i], on);
            ASSERT_EQ(view.captions[i], on ? "On" : "Off");
        }
    }
}

} // namespace

TEST(DigitsTest, ANumberInEachBaseTheReadoutsUse) {
    struct Case {
        std::uint32_t value;
        std::uint32_t base;
        std::string_view digits;
    };
    // Zero must give one digit, and the largest value in base 2 gives the longest text, 32 digits.
    // 2147483647 is the last number the hexadecimal and octal readouts show, and 171 = 10 * 16 +
    // 11 needs letters for both digits.
    for (const Case& c : std::vector<Case>{{0, 10, "0"},
                                           {0, 16, "0"},
                                           {16, 10, "16"},
                                           {4294967295U, 10, "4294967295"},
                                           {2147483647U, 16, "7FFFFFFF"},
                                           {2147483647U, 8, "17777777777"},
                                           {4294967295U, 2, "11111111111111111111111111111111"},
                                           {10, 2, "1010"},
                                           {171, 16, "AB"}}) {
        EXPECT_EQ(std::string_view(Digits(c.value, c.base)), c.digits) << c.value << " in base " << c.base;
    }
}
