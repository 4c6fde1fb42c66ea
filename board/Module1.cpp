// SPDX-License-Identifier: MIT
#include "board/Module1.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "board/BoardView.h"
#include "board/Digits.h"

namespace {

// Keeps the state of the 32 switches and passes what changes to the attached view. A toggle alters
// one switch's digit and weight, then UpdateReadouts works out the total and the binary text from
// those arrays and sends all four readouts. The routines that show something fetch the view before
// they touch the state, so without a view they throw and the state stays as it was.
constexpr std::uint32_t LimitValue = 2147483648U; // 2^31: switch 32 is on

} // namespace

std::size_t Module1::IndexOf(int n) {
    if (n < 1 || n > SwitchCount) {
        throw std::out_of_range("switch number " + std::to_string(n) + " is outside 1..32");
    }
    return static_cast<std::size_t>(n - 1);
}

// Switch 1 weighs 1 and switch 6 weighs 2^5 = 32; a number outside 1..32 throws before the shift.
std::uint32_t Module1::WeightOf(int n) {
    return std::uint32_t{1} << IndexOf(n);
}

BoardView& Module1::View() const {
    if (m_view == nullptr) {
        throw std::logic_error("the board has no view attached");
    }
    return *m_view;
}

void Module1::ResetBoard() {
    BoardView& v = View();
    for (int n = 1; n <= SwitchCount; ++n) {
        v.SetSwitchCaption(n, SwitchOffCaption);
    }
    // BoardTotal and BinaryText keep their values here, and no lamp or readout is sent; ClearBoard
    // covers those as well.
    for (std::size_t i = 0; i < SwitchCount; ++i) {
        m_state.SwitchDigit[i] = '0';
        m_state.SwitchState[i] = false;
        m_state.SwitchWeight[i] = 0;
    }
}

void Module1::ToggleSwitch(int n) {
    const std::size_t i = IndexOf(n);
    BoardView& v = View();
    if (!m_state.SwitchState[i]) {
        v.SetSwitchCaption(n, SwitchOnCaption);
        m_state.SwitchState[i] = true;
        v.SetLamp(n, true);
        m_state.SwitchDigit[i] = '1';
        m_state.SwitchWeight[i] = WeightOf(n);
    } else {
        v.SetSwitchCaption(n, SwitchOffCaption);
        m_state.SwitchState[i] = false;
        m_state.SwitchWeight[i] = 0;
        v.SetLamp(n, false);
        m_state.SwitchDigit[i] = '0';
    }
    UpdateReadouts();
}

void Module1::ClearBoard() {
    BoardView& v = View();
    for (const Readout readout : AllReadouts) {
        v.SetReadoutText(readout, ReadoutTextsOf(readout).cleared);
    }
    for (int n = 1; n <= SwitchCount; ++n) {
        v.SetSwitchCaption(n, SwitchOffCaption);
    }
    m_state.SwitchDigit.fill('0');
    for (int n = 1; n <= SwitchCount; ++n) {
        v.SetLamp(n, false);
    }
    m_state.SwitchState.fill(false);
    m_state.SwitchWeight.fill(0);
    m_state.BoardTotal = 0;
    m_state.BinaryText.clear();
}

void Module1::UpdateReadouts() {
    BoardView& v = View();
    std::uint32_t total = 0;
    for (const std::uint32_t weight : m_state.SwitchWeight) {
        total += weight; // distinct powers of two: the sum never wraps
    }
    m_state.BoardTotal = total;
    // Element 0 belongs to switch 1, the lowest bit, so the digits are read backwards: with only
    // switches 1 and 3 on, the text ends in 101.
    m_state.BinaryText.assign(m_state.SwitchDigit.rbegin(), m_state.SwitchDigit.rend());
    const Digits digits(total);
    const std::string_view decimal = digits;
    std::array<char, 1 + SwitchCount> shown{' '};
    std::copy(decimal.begin(), decimal.end(), shown.begin() + 1);
    v.SetReadoutText(Readout::Decimal, {shown.data(), 1 + decimal.size()});
    v.SetReadoutText(Readout::Binary, m_state.BinaryText);
    ShowHexValue();
    ShowOctalValue();
}

// Reads the stored BoardTotal, so UpdateReadouts sets that first. 2147483647 still shows as
// 7FFFFFFF; one more gives the message.
void Module1::ShowHexValue() {
    BoardView& v = View();
    if (m_state.BoardTotal >= LimitValue) {
        v.SetReadoutText(Readout::Hexadecimal, HexLimitMessage);
    } else {
        v.SetReadoutText(Readout::Hexadecimal, Digits(m_state.BoardTotal, 16));
    }
}

void Module1::ShowOctalValue() {
    BoardView& v = View();
    if (m_state.BoardTotal >= LimitValue) {
        v.SetReadoutText(Readout::Octal, OctalLimitMessage);
    } else {
        v.SetReadoutText(Readout::Octal, Digits(m_state.BoardTotal, 8));
    }
}
