// SPDX-License-Identifier: MIT
#include "platform/SystemServices.h"

#include "platform/posix/PosixFileTester.h"
#include "platform/web/WebLauncher.h"
#include "platform/web/WebRegistry.h"

// The page's files live in the runtime's own file system, which answers stat as a system does.
SystemServices::SystemServices()
    : m_registry(std::make_unique<WebRegistry>())
    , m_launcher(std::make_unique<WebLauncher>())
    , m_files(std::make_unique<PosixFileTester>()) {}

SystemServices::~SystemServices() = default;
