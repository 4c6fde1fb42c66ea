// SPDX-License-Identifier: MIT
#include "platform/web/WebLauncher.h"

bool WebLauncher::Start(const std::string& /*path*/) {
    return false;
}
