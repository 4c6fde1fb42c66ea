// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "info/SysInfoLauncher.h"
#include "platform/SystemServices.h"
#include "tests/common/FakeServices.h"

namespace {

// A page has no system information tool: the launcher says so once and starts nothing.
TEST(WebServices, SystemInformationIsUnavailable) {
    SystemServices system;
    FakeMessages messages;
    SysInfoLauncher(system.SystemRegistry(), system.Launcher(), system.Files(), messages).StartSysInfo();
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown.front(), SYSINFO_UNAVAILABLE);
}

} // namespace
