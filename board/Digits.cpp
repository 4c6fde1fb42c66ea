// SPDX-License-Identifier: MIT
#include "board/Digits.h"

// Fills the array backwards, lowest digit first; the do-while gives zero one digit.
Digits::Digits(std::uint32_t value, std::uint32_t base) {
    constexpr std::string_view Symbols = "0123456789ABCDEF";
    do {
        m_digits[--m_first] = Symbols[value % base];
        value /= base;
    } while (value != 0);
}
