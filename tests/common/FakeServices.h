// SPDX-License-Identifier: MIT
#pragma once

// Fakes of the outside world for every test program. Kept free of Qt and of
// GoogleTest: the platform tests also build for Windows without Qt.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/FileTester.h"
#include "platform/MessageBoxService.h"
#include "platform/ProgramLauncher.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/Shell.h"

struct StoredValue {
    std::uint32_t type = Registry::TypeText;
    std::string bytes; // exactly what the registry holds, terminating NUL included when there is one
};

inline StoredValue Text(const std::string& text) {
    return {Registry::TypeText, text + '\0'};
}

inline StoredValue Number(std::uint32_t number) {
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((number >> (8U * i)) & 0xFFU);
    }
    return {Registry::TypeNumber, bytes};
}

// Answers like advapi32 from a table of keys under the local machine, and
// remembers every call.
class FakeRegistry : public Registry {
public:
    long OpenKey(Handle root, const std::string& keyName, std::uint32_t access, Handle& key) override {
        asked.push_back(keyName);
        accesses.push_back(access);
        if (root != LocalMachine || keys.count(keyName) == 0) {
            return FileNotFound;
        }
        key = nextHandle++;
        open.emplace(key, keyName);
        ++opens;
        return Success;
    }

    long QueryValue(Handle key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override {
        const auto handle = open.find(key);
        if (handle == open.end()) {
            return InvalidHandle;
        }
        const auto& values = keys.at(handle->second);
        const auto value = values.find(valueName);
        if (value == values.end()) {
            return FileNotFound;
        }
        const auto needed = static_cast<std::uint32_t>(value->second.bytes.size());
        type = value->second.type;
        if (needed > size) {
            size = needed;
            return MoreData;
        }
        std::copy(value->second.bytes.begin(), value->second.bytes.end(), buffer);
        size = needed;
        return Success;
    }

    long CloseKey(Handle key) override {
        ++closes;
        return open.erase(key) == 1 ? Success : InvalidHandle;
    }

    void SetText(const std::string& keyName, const std::string& valueName, const std::string& text) {
        keys[keyName][valueName] = Text(text);
    }

    static constexpr long InvalidHandle = 6; // ERROR_INVALID_HANDLE
    static constexpr long MoreData = 234;    // ERROR_MORE_DATA

    std::map<std::string, std::map<std::string, StoredValue>> keys;
    std::vector<std::string> asked;
    std::vector<std::uint32_t> accesses;
    std::map<Handle, std::string> open;
    int opens = 0;
    int closes = 0;
    Handle nextHandle = 0x100;
};

class FakeLauncher : public ProgramLauncher {
public:
    bool Start(const std::string& path) override {
        started.push_back(path);
        return starts;
    }

    std::vector<std::string> started;
    bool starts = true; // whether it manages to start what it is given
};

class FakeFiles : public FileTester {
public:
    bool FileExists(const std::string& path) override { return existing.count(path) == 1; }

    std::set<std::string> existing;
};

// Keeps every message instead of showing it.
class FakeMessages : public MessageBoxService {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }

    std::vector<std::string> shown;
};

class FakeShell : public Shell {
public:
    void Open(const std::string& address) override { opened.push_back(address); }

    std::vector<std::string> opened;
};

// One set of fakes, and the Services that refer to them.
struct FakeServices {
    FakeRegistry registry;
    FakeLauncher launcher;
    FakeFiles files;
    FakeMessages messages;
    FakeShell shell;
    Services services{registry, launcher, files, messages, shell};
};
