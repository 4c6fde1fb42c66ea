// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/Registry.h"

class FileTester;
class MessageBoxService;
class ProgramLauncher;

inline constexpr const char* SYSINFO_UNAVAILABLE = "System Information Is Unavailable At This Time";

// Finds the system information tool through the registry and starts it, or
// says that it is not there: in English, or in the words given.
class SysInfoLauncher {
public:
    SysInfoLauncher(Registry& registry, ProgramLauncher& launcher, FileTester& files,
                    MessageBoxService& messages, std::string unavailable = SYSINFO_UNAVAILABLE);

    // Starts the tool, or shows the message once; never lets an error out.
    void StartSysInfo();
    // True and KeyVal set, or false and KeyVal empty. A value that fills the
    // whole buffer without a NUL throws SysInfoError, after closing the key.
    bool GetKeyValue(Registry::Handle KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                     std::string& KeyVal);

    static constexpr std::uint32_t BufferSize = 1024;

private:
    Registry& m_registry;
    ProgramLauncher& m_launcher;
    FileTester& m_files;
    MessageBoxService& m_messages;
    std::string m_unavailable;
};
