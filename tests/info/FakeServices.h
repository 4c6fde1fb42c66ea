/*
 * Replaces the outside world with objects in memory, so code that takes a Services can run without
 * touching the machine. A test first fills in what should exist, such as registry values and file
 * paths, then runs the code and reads the lists in which the calls were recorded in order. Nothing
 * is cleared in between, so a fresh FakeServices gives a clean start.
 */
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FileTester.h"
#include "MessageBoxService.h"
#include "ProgramLauncher.h"
#include "Registry.h"
#include "Services.h"
#include "Shell.h"

// A registry holding text values by key and value name; it remembers which keys are open.
class FakeRegistry : public Registry {
public:
    // An unknown key leaves the caller's handle untouched.
    long OpenKey(Handle /*root*/, const std::string& keyName, std::uint32_t /*access*/,
                 Handle& key) override {
        if (values.count(keyName) == 0) {
            return FileNotFound;
        }
        key = nextHandle++;
        open[key] = keyName;
        return Success;
    }
    long QueryValue(Handle key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override {
        // A handle that is not open makes at() throw, so using a key after closing it fails the
        // test.
        const auto& keyValues = values.at(open.at(key));
        const auto found = keyValues.find(valueName);
        // The closing zero needs room too: "abc" needs a size of 4. A buffer too small gives the
        // same error as a missing value.
        if (found == keyValues.end() || found->second.size() + 1 > size) {
            return FileNotFound;
        }
        type = TypeText;
        std::copy(found->second.begin(), found->second.end(), buffer);
        buffer[found->second.size()] = '\0';
        size = static_cast<std::uint32_t>(found->second.size() + 1);
        return Success;
    }
    // Closing a key a second time fails, and an empty map afterwards shows that each opened key
    // was closed.
    long CloseKey(Handle key) override { return open.erase(key) == 1 ? Success : FileNotFound; }

    std::map<std::string, std::map<std::string, std::string>> values;
    std::map<Handle, std::string> open;
    Handle nextHandle = 100;
};

class FakeLauncher : public ProgramLauncher {
public:
    bool Start(const std::string& path) override {
        started.push_back(path);
        return true;
    }
    std::vector<std::string> started;
};

class FakeFiles : public FileTester {
public:
    bool FileExists(const std::string& path) override { return existing.count(path) == 1; }
    std::set<std::string> existing;
};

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
    // Declared last because members are initialized in order and this one refers to the five
    // above. A copy would still refer to the fakes of the original.
    Services services{registry, launcher, files, messages, shell};
};
