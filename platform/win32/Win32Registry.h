// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Registry.h"

// The registry calls of advapi32, one for one.
class Win32Registry : public Registry {
public:
    long OpenKey(Handle root, const std::string& keyName, std::uint32_t access, Handle& key) override;
    long QueryValue(Handle key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override;
    long CloseKey(Handle key) override;
};
