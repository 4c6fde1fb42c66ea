// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "board/Readout.h"

// What the board logic needs from whatever shows the board: the board window,
// or a recording fake in the tests. Switch numbers run from 1 to 32.
class BoardView {
public:
    virtual ~BoardView() = default;

    virtual void SetSwitchCaption(int n, std::string_view text) = 0;
    virtual void SetLamp(int n, bool lit) = 0;
    virtual void SetReadoutText(Readout readout, std::string_view text) = 0;
};
