// SPDX-License-Identifier: MIT
#include "forms/BoardSpeech.h"

#include <algorithm>
#include <cstddef>

namespace {

// Strips spaces only, not tabs or line breaks; text that is empty or all spaces gives an empty
// view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Accepts capital A to F whatever the readout, but no lower-case letters, sign or inner space.
// Empty text is refused, which WithoutLeadingZeros relies on.
bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    });
}

// The leading zeros that fill a readout's width say nothing of the number.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    // All zeros keep their last one, so "0000" gives "0"; digits must not be empty, or size() - 1
    // would wrap.
    return first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
}

// "1 0 1 0", with ", " between groups of group digits counted from the right;
// a group of 0 keeps every digit in one group.
std::string Spelled(std::string_view digits, std::size_t group) {
    std::string spoken;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) {
            const std::size_t left = digits.size() - i;
            // left counts the digits still to come: of 6 digits in fours, the comma falls at i =
            // 2, where left is 4. Testing group first avoids a remainder by zero.
            spoken += group != 0 && left % group == 0 ? ", " : " ";
        }
        spoken += digits[i];
    }
    return spoken;
}

} // namespace

std::string BoardForm::ReadoutAccessibleName(const Phrases& phrases, Readout readout, std::string_view text) {
    const std::string_view value = Trimmed(text);
    const std::string label(phrases.ReadoutLabel(readout));
    if (!IsDigits(value)) {
        return label + ": " + std::string(value);
    }
    switch (readout) {
    case Readout::Binary:
        // Leading zeros stay here, so each binary place is heard.
        return label + " " + Spelled(value, 4);
    case Readout::Decimal:
        return label + " " + std::string(WithoutLeadingZeros(value));
    case Readout::Hexadecimal:
    case Readout::Octal:
        break;
    }
    // "00FF" is spoken as "F F".
    return label + " " + Spelled(WithoutLeadingZeros(value), 0);
}
