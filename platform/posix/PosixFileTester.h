// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileTester.h"

// A file exists when the path names a regular file (a folder does not count).
class PosixFileTester : public FileTester {
public:
    [[nodiscard]] bool FileExists(const std::string& path) override;
};
