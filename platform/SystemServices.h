// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/FileTester.h"
#include "platform/ProgramLauncher.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

// The real registry, program start and file test of the system the program
// runs on, and on Windows its shell; the program creates one at start and
// fills Services from it. Elsewhere the shell comes from the window layer.
class SystemServices {
public:
    SystemServices();
    ~SystemServices();
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;
    SystemServices(SystemServices&&) = delete;
    SystemServices& operator=(SystemServices&&) = delete;

    [[nodiscard]] Registry& SystemRegistry() const { return *m_registry; }
    [[nodiscard]] ProgramLauncher& Launcher() const { return *m_launcher; }
    [[nodiscard]] FileTester& Files() const { return *m_files; }
    // Null where the system's shell is reached through the window layer instead.
    [[nodiscard]] Shell* SystemShell() const { return m_shell.get(); }

private:
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<ProgramLauncher> m_launcher;
    std::unique_ptr<FileTester> m_files;
    std::unique_ptr<Shell> m_shell;
};
