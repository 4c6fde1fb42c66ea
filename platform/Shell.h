// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Hands an address to the desktop's default handler. Nothing is reported back.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void Open(const std::string& address) = 0;
};
