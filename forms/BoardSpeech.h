// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/Readout.h"

// What a screen reader says of the board's readouts and of what a command did,
// worded to be heard rather than read: digits that no voice runs together into a
// larger number, and one short sentence for each command. They are in English
// whatever the language of the windows.
namespace BoardForm {
// A readout as its label and value, from the text it shows: "Decimal value 16";
// the binary digits in groups of four, the hexadecimal and octal digits one by
// one ("Binary value 0 0 0 0, 0 0 0 0, ... 0 0 0 1, 0 0 0 0", "Octal value 2 0");
// a message as it stands ("Hexadecimal value: Sorry, number too large to evaluate.").
std::string ReadoutAccessibleName(Readout readout, std::string_view text);
// What pressing switch n did: "Switch 5 on. Decimal value 16".
std::string SwitchAnnouncement(int n, bool on, std::uint32_t total);
// What Clear did: "All switches off. Decimal value 0".
std::string ClearAnnouncement();
} // namespace BoardForm
