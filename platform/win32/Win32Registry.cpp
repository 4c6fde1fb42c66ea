// SPDX-License-Identifier: MIT
#include "platform/win32/Win32Registry.h"

#include <windows.h>

namespace {

// The predefined roots are 32-bit values that a 64-bit HKEY holds sign-extended
// (HKEY_LOCAL_MACHINE is 0xFFFFFFFF80000002 there); opened keys pass unchanged.
HKEY ToHkey(Registry::Handle handle) {
    if (handle >= 0x80000000U && handle <= 0x800000FFU) {
        // The signed 32-bit step makes the widening copy the top bit; going straight from the
        // unsigned value would fill the upper half with zeros.
        const auto root = static_cast<LONG>(static_cast<DWORD>(handle));
        return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(root)); // NOLINT(performance-no-int-to-ptr)
    }
    return reinterpret_cast<HKEY>(handle); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

long Win32Registry::OpenKey(Handle root, const std::string& keyName, std::uint32_t access, Handle& key) {
    HKEY opened = nullptr;
    const LONG result = ::RegOpenKeyExA(ToHkey(root), keyName.c_str(), 0, access, &opened);
    if (result == ERROR_SUCCESS) {
        // Written on success only; a failed open leaves the caller's key as it was. An opened key
        // stays open until CloseKey.
        key = reinterpret_cast<Handle>(opened);
    }
    return result;
}

long Win32Registry::QueryValue(Handle key, const std::string& valueName, std::uint32_t& type, char* buffer,
                               std::uint32_t& size) {
    DWORD valueType = 0;
    // Goes in as the room in the buffer and comes back as the bytes of the value.
    DWORD bytes = size;
    const LONG result = ::RegQueryValueExA(ToHkey(key), valueName.c_str(), nullptr, &valueType,
                                           reinterpret_cast<BYTE*>(buffer), &bytes);
    // Both are copied back even on failure, so after ERROR_MORE_DATA size tells how much room is
    // needed.
    type = valueType;
    size = bytes;
    return result;
}

long Win32Registry::CloseKey(Handle key) {
    return ::RegCloseKey(ToHkey(key));
}
