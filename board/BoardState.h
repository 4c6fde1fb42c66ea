// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int SwitchCount = 32;

// The board's record: per switch its state, weight and digit, and the number they form.
struct BoardState {
    static constexpr std::array<char, SwitchCount> AllDigits(char digit) {
        std::array<char, SwitchCount> digits{};
        digits.fill(digit);
        return digits;
    }

    std::array<bool, SwitchCount> SwitchState{};
    std::array<std::uint32_t, SwitchCount> SwitchWeight{};
    std::array<char, SwitchCount> SwitchDigit = AllDigits('0');
    std::uint32_t BoardTotal = 0;
    std::string BinaryText;
};
