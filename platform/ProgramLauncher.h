// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Starts a program by its path, in a normal window with focus. The path is
// taken as it stands: never split at blanks, never handed to a shell.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // False when the program could not be started.
    [[nodiscard]] virtual bool Start(const std::string& path) = 0;
};
