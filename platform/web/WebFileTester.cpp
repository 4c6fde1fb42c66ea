// SPDX-License-Identifier: MIT
#include "platform/web/WebFileTester.h"

bool WebFileTester::FileExists(const std::string& /*path*/) {
    return false;
}
