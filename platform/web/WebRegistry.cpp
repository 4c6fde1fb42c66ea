// SPDX-License-Identifier: MIT
#include "platform/web/WebRegistry.h"

long WebRegistry::OpenKey(Handle /*root*/, const std::string& /*keyName*/, std::uint32_t /*access*/,
                          Handle& key) {
    key = 0;
    return FileNotFound;
}

long WebRegistry::QueryValue(Handle /*key*/, const std::string& /*valueName*/, std::uint32_t& /*type*/,
                             char* /*buffer*/, std::uint32_t& size) {
    size = 0;
    return FileNotFound;
}

long WebRegistry::CloseKey(Handle /*key*/) {
    return Success;
}
