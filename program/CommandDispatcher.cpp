// SPDX-License-Identifier: MIT
#include "program/CommandDispatcher.h"

#include "board/Module1.h"
#include "forms/FrameRules.h"
#include "forms/Language.h"
#include "info/OpenLink.h"
#include "info/SysInfoLauncher.h"
#include "platform/Services.h"

// Routes each command by its kind to the board, the frame's rules, the System Info launcher or the
// link opener. The board, rules and services are kept as references, so they must outlive the
// dispatcher. The System Info message is translated once, here, and reused for every start.
CommandDispatcher::CommandDispatcher(Module1& board, FrameRules& rules, const Services& services)
    : m_board(board)
    , m_rules(rules)
    , m_services(services)
    , m_sysInfoUnavailable(Translate(SYSINFO_UNAVAILABLE)) {}

void CommandDispatcher::Run(const Command& command) {
    switch (command.kind) {
    case Command::Kind::ToggleSwitch:
        m_board.ToggleSwitch(command.switchNumber);
        break;
    case Command::Kind::ClearBoard:
        m_board.ClearBoard();
        break;
    // A new launcher is built for each command and destroyed when the statement ends.
    case Command::Kind::StartSysInfo:
        SysInfoLauncher(m_services.registry, m_services.launcher, m_services.files, m_services.messages,
                        m_sysInfoUnavailable)
            .StartSysInfo();
        break;
    case Command::Kind::OpenLink:
        OpenLink(m_services.shell, command.address);
        break;
    case Command::Kind::Frame:
        m_rules.Do(command.action);
        break;
    case Command::Kind::None:
        break;
    }
}
