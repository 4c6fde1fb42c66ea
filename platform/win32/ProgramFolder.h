// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The folder that holds the running program, in UTF-8, without a separator at its end.
std::string ProgramFolder();
