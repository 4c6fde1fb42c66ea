// SPDX-License-Identifier: MIT
#include "platform/SystemServices.h"

#include "platform/web/WebFileTester.h"
#include "platform/web/WebLauncher.h"
#include "platform/web/WebRegistry.h"

// Fills the registry, launcher and file tester with their browser versions; m_shell stays null, so
// SystemShell() gives null here.
SystemServices::SystemServices()
    : m_registry(std::make_unique<WebRegistry>())
    , m_launcher(std::make_unique<WebLauncher>())
    , m_files(std::make_unique<WebFileTester>()) {}

SystemServices::~SystemServices() = default;
