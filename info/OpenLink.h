// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class Shell;

// Hands a web address to the shell. Only http and https addresses go on;
// anything else is refused, nothing is run and false is returned.
bool OpenLink(Shell& shell, const std::string& text);
