// SPDX-License-Identifier: MIT
#include "platform/SystemServices.h"

#include "platform/posix/PosixFileTester.h"
#include "platform/posix/PosixLauncher.h"
#include "platform/posix/PosixRegistry.h"

// Creates the POSIX registry, launcher and file tester, and leaves m_shell null, so callers must
// test shell() before using it.
SystemServices::SystemServices()
    : m_registry(std::make_unique<PosixRegistry>())
    , m_launcher(std::make_unique<PosixLauncher>())
    , m_files(std::make_unique<PosixFileTester>()) {}

SystemServices::~SystemServices() = default;
