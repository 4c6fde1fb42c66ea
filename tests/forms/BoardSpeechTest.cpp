// SPDX-License-Identifier: MIT
#include <string>

#include <gtest/gtest.h>

#include "board/Readout.h"
#include "forms/BoardSpeech.h"
#include "forms/Forms.h"
#include "forms/Language.h"

namespace {

// Checks the phrases the board offers a voice for its readouts, switches and Clear button. Each
// row of the table pairs a readout and the text it shows with the full phrase to be heard, and the
// parameterised test passes the row to BoardForm::ReadoutAccessibleName with the English phrases.
// A separate test takes the German phrases and expects the same functions to follow them. No
// window is opened.
struct ReadoutCase {
    // GoogleTest takes this as the suffix of the test's name, so it must be unique in the table
    // and hold letters, digits or underscores.
    const char* name;
    Readout readout;
    std::string shown;
    std::string heard;
};

class ReadoutSpeechTest : public testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutSpeechTest, ReadsTheLabelAndAValueAVoiceCannotMisread) {
    EXPECT_EQ(BoardForm::ReadoutAccessibleName(BoardForm::PhrasesOf(EnglishLanguage), GetParam().readout,
                                               GetParam().shown),
              GetParam().heard);
}

// Thirty-two zeros in eight groups of four, one digit for each switch, as heard when all are off.
const std::string ZeroGroups = "0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0";

// The opening and cleared texts are taken from ReadoutTextsOf, so these rows follow a change of
// what the board shows. In BinarySixteen the 1 is the fifth digit from the right, which puts it
// last in the seventh group.
INSTANTIATE_TEST_SUITE_P(
    Readouts, ReadoutSpeechTest,
    testing::Values(
        ReadoutCase{"BinaryOpening", Readout::Binary, std::string(ReadoutTextsOf(Readout::Binary).opening),
                    "Binary value " + ZeroGroups},
        ReadoutCase{"BinaryClearedWithItsBlank", Readout::Binary,
                    std::string(ReadoutTextsOf(Readout::Binary).cleared), "Binary value " + ZeroGroups},
        ReadoutCase{"BinarySixteen", Readout::Binary, "00000000000000000000000000010000",
                    "Binary value 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 1, 0 0 0 0"},
        // "1000" would be read as one thousand.
        ReadoutCase{"BinaryTopBitNeverAThousand", Readout::Binary, "10000000000000000000000000000000",
                    "Binary value 1 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0"},
        ReadoutCase{"DecimalWithoutItsLeadingBlank", Readout::Decimal, " 16", "Decimal value 16"},
        ReadoutCase{"DecimalOpeningIsZero", Readout::Decimal,
                    std::string(ReadoutTextsOf(Readout::Decimal).opening), "Decimal value 0"},
        ReadoutCase{"DecimalLargest", Readout::Decimal, " 4294967295", "Decimal value 4294967295"},
        // "10" would be read as ten.
        ReadoutCase{"HexadecimalDigitByDigit", Readout::Hexadecimal, "10", "Hexadecimal value 1 0"},
        ReadoutCase{"HexadecimalLetters", Readout::Hexadecimal, "7FFFFFFF",
                    "Hexadecimal value 7 F F F F F F F"},
        ReadoutCase{"HexadecimalClearedIsZero", Readout::Hexadecimal,
                    std::string(ReadoutTextsOf(Readout::Hexadecimal).cleared), "Hexadecimal value 0"},
        ReadoutCase{"OctalDigitByDigit", Readout::Octal, "20", "Octal value 2 0"},
        ReadoutCase{"HexadecimalTooLarge", Readout::Hexadecimal, std::string(HexLimitMessage),
                    "Hexadecimal value: Sorry, number too large to evaluate."},
        ReadoutCase{"OctalTooLarge", Readout::Octal, std::string(OctalLimitMessage),
                    "Octal value: Sorry, number too large to evaluate."}),
    [](const testing::TestParamInfo<ReadoutCase>& info) { return std::string(info.param.name); });

// A learner who reads German hears German: the label, the switch and the result, with the
// digits as in every language.
TEST(BoardSpeechTest, SpeaksTheLanguageOfThePhrases) {
    const BoardForm::Phrases& german = BoardForm::PhrasesOf("de");
    // The arguments are the switch, its new state and the decimal value after the change: switch 5
    // alone gives 16.
    EXPECT_EQ(german.SwitchAnnouncement(5, true, 16), "Schalter 5 ein. Dezimalwert 16");
    EXPECT_EQ(german.SwitchAnnouncement(5, false, 0), "Schalter 5 aus. Dezimalwert 0");
    EXPECT_EQ(german.ClearAnnouncement(), "Alle Schalter aus. Dezimalwert 0");
    EXPECT_EQ(BoardForm::ReadoutAccessibleName(german, Readout::Octal, "20"), "Oktalwert 2 0");
}

} // namespace
