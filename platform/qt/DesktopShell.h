// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Shell.h"

// The shell on desktops other than Windows: the address goes to the desktop's
// default handler for it.
class DesktopShell : public Shell {
public:
    void Open(const std::string& address) override;
};
