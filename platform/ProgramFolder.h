// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The folder that holds the running program's file, without a separator at its end, as the lamp
// files beside the program are opened by: on Linux the bytes the system names it by, whatever their
// encoding; on Windows UTF-8. Empty when the system does not say.
std::string ProgramFolder();
