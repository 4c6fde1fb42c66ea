// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramLauncher.h"

// Starts a program by its exact path with posix_spawn: no shell, no search,
// no splitting at blanks. The program gets its path as its only argument and
// this process's environment. A waiting thread collects it when it ends, so no
// zombie stays behind.
class PosixLauncher : public ProgramLauncher {
public:
    [[nodiscard]] bool Start(const std::string& path) override;
};
