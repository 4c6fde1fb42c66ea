// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileTester.h"

// A file exists when the path names something that is not a folder.
class Win32FileTester : public FileTester {
public:
    [[nodiscard]] bool FileExists(const std::string& path) override;
};
