// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// The three registry calls the program uses, with the Win32 return codes
// (0 for success). Texts are in the ANSI code page, as the A functions take them.
class Registry {
public:
    using Handle = std::uintptr_t;
    static constexpr Handle LocalMachine = 0x80000002U; // HKEY_LOCAL_MACHINE
    static constexpr std::uint32_t KeyRead = 0x20019U;
    static constexpr std::uint32_t TypeText = 1;   // REG_SZ
    static constexpr std::uint32_t TypeNumber = 4; // REG_DWORD
    static constexpr long Success = 0;
    static constexpr long FileNotFound = 2;

    virtual ~Registry() = default;

    virtual long OpenKey(Handle root, const std::string& keyName, std::uint32_t access, Handle& key) = 0;
    // size: in, the buffer's size in bytes; out, the bytes written.
    virtual long QueryValue(Handle key, const std::string& valueName, std::uint32_t& type, char* buffer,
                            std::uint32_t& size) = 0;
    virtual long CloseKey(Handle key) = 0;
};
