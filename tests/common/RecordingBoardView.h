// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardState.h"
#include "board/BoardView.h"

// Remembers every call in order, and what the board would show after them.
class RecordingBoardView : public BoardView {
public:
    // The call is logged before at() checks the number, so one outside the board leaves its entry
    // and then throws std::out_of_range.
    void SetSwitchCaption(int n, std::string_view text) override {
        calls.push_back("caption " + std::to_string(n) + " " + std::string(text));
        captions.at(static_cast<std::size_t>(n - 1)) = text;
    }
    void SetLamp(int n, bool lit) override {
        calls.push_back("lamp " + std::to_string(n) + (lit ? " lit" : " dark"));
        lamps.at(static_cast<std::size_t>(n - 1)) = lit;
    }
    void SetReadoutText(Readout readout, std::string_view text) override {
        // The names must stand in the order of Readout's values, which index both this array and
        // readouts.
        static constexpr std::array<const char*, 4> Names{"binary", "decimal", "hex", "octal"};
        const auto index = static_cast<std::size_t>(readout);
        calls.push_back(std::string("readout ") + Names.at(index) + " [" + std::string(text) + "]");
        readouts.at(index) = text;
    }

    // Tests may empty this list between steps; the captions, lamps and readouts below keep their
    // last values when they do.
    std::vector<std::string> calls;
    std::array<std::string, SwitchCount> captions;
    std::array<bool, SwitchCount> lamps{};
    std::array<std::string, 4> readouts;
};
