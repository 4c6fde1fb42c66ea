// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "board/Module1.h"
#include "face/win32/Accessibility.h"
#include "forms/Forms.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/SystemServices.h"
#include "platform/win32/Win32MessageBox.h"
#include "platform/win32/Win32Shell.h"
#include "program/LampSource.h"

// What WinMain makes before the frame, made the same way, for the benchmarks that run the
// program's real frame: pass board, services, lamps and accessibility to FrameWindow.
struct ProgramParts {
    SystemServices system;
    Win32MessageBox messages{std::string(AppInfo::Title())};
    Services services{system.SystemRegistry(), system.Launcher(), system.Files(), messages,
                      *system.SystemShell()};
    Module1 board;
    LampSource lamps{ProgramFolder(), [](const std::string&) {}};
    AccessibleAnnotations accessibility{SystemComLibrary()};
};
