#pragma once

#include "platform/Shell.h"

// Hands the text to ShellExecuteA with the shell's default action.
class Win32Shell : public Shell {
public:
    void Open(const std::string& address) override;
};
