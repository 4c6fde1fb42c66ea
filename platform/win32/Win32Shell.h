// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/Shell.h"

// Hands the text to ShellExecuteA with the shell's default action, in the
// system's ANSI code page.
class Win32Shell : public Shell {
public:
    void Open(const std::string& address) override;
};

// UTF-8 text in the system's ANSI code page (through UTF-16), as the A
// functions of Windows take it; a character the code page lacks becomes '?'.
std::string Utf8ToAnsi(const std::string& text);
