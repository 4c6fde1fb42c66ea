// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Registry.h"

// A browser has no registry and no system information tool: every key is missing.
class WebRegistry : public Registry {
public:
    long OpenKey(Handle root, const std::string& keyName, std::uint32_t access, Handle& key) override;
    long QueryValue(Handle key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override;
    long CloseKey(Handle key) override;
};
