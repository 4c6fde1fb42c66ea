// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

// A failure inside the system information launcher; it never leaves StartSysInfo.
class SysInfoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
