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

// label, then between, then the digits spelled "1 0 1 0", with ", " between groups of group digits
// counted from the right; a group of 0 keeps every digit in one group. Made at every flip, in one
// allocation.
std::string Spelled(std::string_view label, std::string_view digits, std::size_t group) {
    const std::size_t groups = group == 0 || digits.empty() ? 1 : (digits.size() + group - 1) / group;
    const std::size_t size = label.size() + 1 + (digits.empty() ? 0 : (2 * digits.size()) - 1) + (groups - 1);
    std::string spoken(size, ' ');
    char* out = std::copy(label.begin(), label.end(), spoken.data()) + 1;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) {
            const std::size_t left = digits.size() - i;
            if (group != 0 && left % group == 0) {
                *out++ = ',';
            }
            ++out; // the blank
        }
        *out++ = digits[i];
    }
    return spoken;
}

std::string Joined(std::string_view label, std::string_view between, std::string_view value) {
    std::string joined(label.size() + between.size() + value.size(), ' ');
    char* out = std::copy(label.begin(), label.end(), joined.data());
    out = std::copy(between.begin(), between.end(), out);
    std::copy(value.begin(), value.end(), out);
    return joined;
}

} // namespace

std::string BoardForm::ReadoutAccessibleName(const Phrases& phrases, Readout readout, std::string_view text) {
    const std::string_view value = Trimmed(text);
    const std::string_view label = phrases.ReadoutLabel(readout);
    const bool digits = IsDigits(value);
    if (!digits || readout == Readout::Decimal) {
        return Joined(label, digits ? " " : ": ", digits ? WithoutLeadingZeros(value) : value);
    }
    // Binary digits in groups of four; hexadecimal and octal ones one by one, without the zeros
    // that fill the readout.
    const bool binary = readout == Readout::Binary;
    return Spelled(label, binary ? value : WithoutLeadingZeros(value), binary ? 4 : 0);
}
