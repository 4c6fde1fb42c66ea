// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileTester.h"

// A page has no file system: no file exists. The lamp files reach the program as bytes instead.
class WebFileTester : public FileTester {
public:
    [[nodiscard]] bool FileExists(const std::string& path) override;
};
