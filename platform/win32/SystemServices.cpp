// SPDX-License-Identifier: MIT
#include "platform/SystemServices.h"

#include "platform/win32/Win32FileTester.h"
#include "platform/win32/Win32Launcher.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"

// Creates the Windows implementation of each service and owns all four through unique pointers, so
// they live as long as this object does.
SystemServices::SystemServices()
    : m_registry(std::make_unique<Win32Registry>())
    , m_launcher(std::make_unique<Win32Launcher>())
    , m_files(std::make_unique<Win32FileTester>())
    , m_shell(std::make_unique<Win32Shell>()) {}

SystemServices::~SystemServices() = default;
