// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramLauncher.h"

// A page cannot start a program: every start fails.
class WebLauncher : public ProgramLauncher {
public:
    [[nodiscard]] bool Start(const std::string& path) override;
};
