// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

enum class Readout { Binary, Decimal, Hexadecimal, Octal };

inline constexpr std::array<Readout, 4> AllReadouts{Readout::Binary, Readout::Decimal, Readout::Hexadecimal,
                                                    Readout::Octal};

struct ReadoutText {
    std::string_view opening; // the board window's design caption
    std::string_view cleared; // what Clear writes
};

// Indexed by Readout. The two columns differ only by their trailing blanks.
inline constexpr std::array<ReadoutText, 4> ReadoutTexts{{
    {"00000000000000000000000000000000", "00000000000000000000000000000000 "},
    {" 0000000000", " 0000000000 "},
    {"0000000000", "0000000000 "},
    {"000000000000000", "000000000000000"},
}};

// The captions of a switch's button.
inline constexpr std::string_view SwitchOnCaption = "On";
inline constexpr std::string_view SwitchOffCaption = "Off";

inline constexpr std::string_view HexLimitMessage = "Sorry, number too large to evaluate. ";
inline constexpr std::string_view OctalLimitMessage = "Sorry, number too large to evaluate.";

constexpr const ReadoutText& ReadoutTextsOf(Readout readout) {
    return ReadoutTexts.at(static_cast<std::size_t>(readout));
}
