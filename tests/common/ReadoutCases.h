// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

// The number the lit lamps form, as the four readouts show it, after a row of
// clicks: one table for the board module and for each face's board window.
struct ReadoutCase {
    // Names the data row, so a failing case can be told apart in the test output.
    std::string name;
    std::vector<int> clicks; // switch numbers; 0 stands for Clear
    // Compared character for character, so leading and trailing blanks count in this and the other
    // three texts.
    std::string binary;
    std::string decimal;
    std::string hexadecimal;
    std::string octal;
};

// For GoogleTest's messages.
inline void PrintTo(const ReadoutCase& c, std::ostream* os) {
    *os << c.name;
}

namespace ReadoutCaseText {

// Switch n has the weight 2^(n-1), so its digit is the nth from the right, at index 32 - n: switch
// 1 sets index 31, switch 32 sets index 0. Numbers must lie in 1 to 32. A number given twice still
// yields a '1', whereas two clicks cancel out.
inline std::string ZerosWithOnesAt(std::initializer_list<int> switches) {
    std::string text(32, '0');
    for (const int n : switches) {
        text[static_cast<std::size_t>(32 - n)] = '1';
    }
    return text;
}

// Both ends are included: Range(1, 3) gives 1, 2, 3. The list is empty when first is greater than
// last.
inline std::vector<int> Range(int first, int last) {
    std::vector<int> clicks;
    for (int n = first; n <= last; ++n) {
        clicks.push_back(n);
    }
    return clicks;
}

} // namespace ReadoutCaseText

inline const std::vector<ReadoutCase>& ReadoutCases() {
    using ReadoutCaseText::Range;
    using ReadoutCaseText::ZerosWithOnesAt;
    // The two sentences differ in the blank at the end, so they can't share one constant.
    static const std::string tooLargeHex = "Sorry, number too large to evaluate. ";
    static const std::string tooLargeOctal = "Sorry, number too large to evaluate.";
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The numbers are sums of weights: switches 5 and 8 give 16 + 128 = 144, which is 90 in
    // hexadecimal and 220 in octal.
    static const std::vector<ReadoutCase> cases{
        {"Switch1", {1}, ZerosWithOnesAt({1}), " 1", "1", "1"},
        {"Switch5", {5}, ZerosWithOnesAt({5}), " 16", "10", "20"},
        {"Switches5And8", {5, 8}, ZerosWithOnesAt({5, 8}), " 144", "90", "220"},
        {"Switch9", {9}, ZerosWithOnesAt({9}), " 256", "100", "400"},
        {"TopRowRightmostIs17", {17}, ZerosWithOnesAt({17}), " 65536", "10000", "200000"},
        {"Switches1To31", Range(1, 31), "0" + std::string(31, '1'), " 2147483647", "7FFFFFFF", "17777777777"},
        {"Switch32Alone", {32}, ZerosWithOnesAt({32}), " 2147483648", tooLargeHex, tooLargeOctal},
        {"All32", Range(1, 32), std::string(32, '1'), " 4294967295", tooLargeHex, tooLargeOctal},
        {"FlippedTwice", {7, 7}, std::string(32, '0'), " 0", "0", "0"},
        {"ClearThenSwitch3", {12, 32, 0, 3}, ZerosWithOnesAt({3}), " 4", "4", "4"},
        {"Clear",
         {12, 0},
         "00000000000000000000000000000000 ",
         " 0000000000 ",
         "0000000000 ",
         "000000000000000"},
    };
    return cases;
}
