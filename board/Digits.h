// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A number's digits in base 2 to 16, capital letters above 9, made without an allocation: the
// readouts and the phrases that say a number are made at every flip.
class Digits {
public:
    explicit Digits(std::uint32_t value, std::uint32_t base = 10);

    // Digits stand wherever a text does.
    constexpr operator std::string_view() const {
        return {m_digits.data() + m_first, m_digits.size() - m_first};
    }

private:
    std::array<char, 32> m_digits{};
    std::size_t m_first = m_digits.size();
};
