#include "SystemServices.h"

#include "Win32FileTester.h"
#include "Win32Launcher.h"
#include "Win32Registry.h"
#include "Win32Shell.h"

SystemServices::SystemServices()
    : m_registry(std::make_unique<Win32Registry>())
    , m_launcher(std::make_unique<Win32Launcher>())
    , m_files(std::make_unique<Win32FileTester>())
    , m_shell(std::make_unique<Win32Shell>()) {}

SystemServices::~SystemServices() = default;
