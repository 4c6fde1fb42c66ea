// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "forms/Command.h"

class FrameRules;
class Module1;
struct Services;

// Runs what the user asked for: the command that the design gives each control
// and menu item, against the board, the frame's rules and the outside world.
// A face reports which control or menu item was activated and hands over its
// command; it never decides itself what a click does. Its messages are in the
// language that was current when it was made.
class CommandDispatcher {
public:
    CommandDispatcher(Module1& board, FrameRules& rules, const Services& services);

    void Run(const Command& command);

private:
    Module1& m_board;
    FrameRules& m_rules;
    const Services& m_services;
    std::string m_sysInfoUnavailable;
};
