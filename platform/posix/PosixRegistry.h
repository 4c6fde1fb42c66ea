// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Registry.h"

// Stands in for the Windows registry where there is none. It knows one key,
// the one that names the system information tool, and answers its "PATH"
// value with the first program of a short list found on the search path.
// Every other key is missing.
class PosixRegistry : public Registry {
public:
    // searchPath is a colon-separated list of folders, as in $PATH.
    PosixRegistry(std::string searchPath, std::vector<std::string> programs);
    // The search path of this process and the usual system information tools.
    PosixRegistry();

    long OpenKey(Handle root, const std::string& keyName, std::uint32_t access, Handle& key) override;
    long QueryValue(Handle key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override;
    long CloseKey(Handle key) override;

    // The full path of the first of the programs found on the search path, or empty.
    [[nodiscard]] std::string FindTool() const;

private:
    std::string m_searchPath;
    std::vector<std::string> m_programs;
    std::map<Handle, std::string> m_openKeys; // handle -> the tool's path found when it was opened
    Handle m_nextHandle = 1;
};
