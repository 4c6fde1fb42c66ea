// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Lets callers test for a file without depending on one system's calls.
class FileTester {
public:
    virtual ~FileTester() = default;
    [[nodiscard]] virtual bool FileExists(const std::string& path) = 0;
};
