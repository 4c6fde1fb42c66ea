// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramLauncher.h"

// Starts a program with CreateProcessA, naming the file itself so that a path
// with blanks starts that file and never a program named by a prefix of it.
class Win32Launcher : public ProgramLauncher {
public:
    [[nodiscard]] bool Start(const std::string& path) override;
};
