#pragma once

#include <string>

// Hands an address to the desktop's default handler. Nothing is reported back.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void Open(const std::string& address) = 0;

protected:
    Shell() = default;
    Shell(const Shell&) = default;
    Shell& operator=(const Shell&) = default;
    Shell(Shell&&) = default;
    Shell& operator=(Shell&&) = default;
};
