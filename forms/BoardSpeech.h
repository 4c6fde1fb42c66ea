// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "board/Readout.h"
#include "forms/Forms.h"

// What a screen reader says of the board's readouts, worded to be heard rather
// than read: digits that no voice runs together into a larger number, after the
// readout's label in the language of the phrases given.
namespace BoardForm {
// A readout as its label and value, from the text it shows: "Decimal value 16";
// the binary digits in groups of four, the hexadecimal and octal digits one by
// one ("Binary value 0 0 0 0, 0 0 0 0, ... 0 0 0 1, 0 0 0 0", "Octal value 2 0");
// a message as it stands ("Hexadecimal value: Sorry, number too large to evaluate.").
std::string ReadoutAccessibleName(const Phrases& phrases, Readout readout, std::string_view text);
} // namespace BoardForm
