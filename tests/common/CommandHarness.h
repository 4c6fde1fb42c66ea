// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include "board/Module1.h"
#include "forms/FrameRules.h"
#include "program/CommandDispatcher.h"
#include "tests/common/FakeServices.h"
#include "tests/common/RecordingFrameFace.h"

// Runs what a window's controls ask for as the program does, on fake services,
// for a window tested on its own: the board, the links and System Info go to
// the dispatcher; the frame actions, which would close or open windows, are
// only remembered.
struct CommandHarness {
    FakeServices fakes;
    Module1 module;
    RecordingFrameFace face;
    FrameRules rules{face};
    CommandDispatcher commands{module, rules, fakes.services};
    std::vector<FrameAction> frameActions;
    std::function<void(const Command&)> activate = [this](const Command& command) {
        if (command.kind == Command::Kind::Frame) {
            frameActions.push_back(command.action);
        } else {
            commands.Run(command);
        }
    };
};
