#include "SystemServices.h"

#include "PosixFileTester.h"
#include "PosixLauncher.h"
#include "PosixRegistry.h"

SystemServices::SystemServices()
    : m_registry(std::make_unique<PosixRegistry>())
    , m_launcher(std::make_unique<PosixLauncher>())
    , m_files(std::make_unique<PosixFileTester>()) {}

SystemServices::~SystemServices() = default;
