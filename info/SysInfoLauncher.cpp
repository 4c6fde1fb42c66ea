// SPDX-License-Identifier: MIT
#include "info/SysInfoLauncher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "info/SysInfoError.h"
#include "platform/FileTester.h"
#include "platform/MessageBoxService.h"
#include "platform/ProgramLauncher.h"

namespace {

// Starts the system information tool at the place the registry gives, and shows one message when
// that fails. StartSysInfo first tries a value holding the tool's full path, then one holding a
// folder to which it adds the file name; GetKeyValue reads both. A value that cannot be read leads
// on to the next place, while a failed start is thrown and ends the search.
const char* const ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
const char* const ToolValue = "PATH";
const char* const FolderKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";
const char* const FolderValue = "MSINFO";
const char* const ToolFile = "\\MSINFO32.EXE";

// Closes an opened key on every way out, the thrown error included.
class OpenKey {
public:
    OpenKey(Registry& registry, Registry::Handle key)
        : m_registry(registry)
        , m_key(key) {}
    ~OpenKey() { m_registry.CloseKey(m_key); }
    // A second owner would close the same handle twice, so copying and moving are ruled out.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    OpenKey(OpenKey&&) = delete;
    OpenKey& operator=(OpenKey&&) = delete;

private:
    Registry& m_registry;
    Registry::Handle m_key;
};

} // namespace

SysInfoLauncher::SysInfoLauncher(Registry& registry, ProgramLauncher& launcher, FileTester& files,
                                 MessageBoxService& messages, std::string unavailable)
    : m_registry(registry)
    , m_launcher(launcher)
    , m_files(files)
    , m_messages(messages)
    , m_unavailable(std::move(unavailable)) {}

void SysInfoLauncher::StartSysInfo() {
    // Starts as true, so that finding neither place needs no branch of its own; only a successful
    // start clears it.
    bool unavailable = true;
    try {
        std::string path;
        if (GetKeyValue(Registry::LocalMachine, ToolKey, ToolValue, path)) {
            if (!m_launcher.Start(path)) {
                throw SysInfoError("the system information tool did not start");
            }
            unavailable = false;
        } else if (GetKeyValue(Registry::LocalMachine, FolderKey, FolderValue, path) &&
                   m_files.FileExists(path + ToolFile)) {
            path += ToolFile;
            if (!m_launcher.Start(path)) {
                throw SysInfoError("the system information tool did not start");
            }
            unavailable = false;
        }
    } catch (...) {
        unavailable = true;
    }
    // Shown outside the trap, so that a failing box cannot be shown a second time.
    if (unavailable) {
        m_messages.ShowMessage(m_unavailable);
    }
}

bool SysInfoLauncher::GetKeyValue(Registry::Handle KeyRoot, const std::string& KeyName,
                                  const std::string& SubKeyRef, std::string& KeyVal) {
    Registry::Handle key = 0;
    // Returns before the closer exists, since a failed open leaves no key to close.
    if (m_registry.OpenKey(KeyRoot, KeyName, Registry::KeyRead, key) != Registry::Success) {
        KeyVal.clear();
        return false;
    }
    const OpenKey closer(m_registry, key);

    // Zero-filled, so a value shorter than the buffer is followed by a zero even if it was stored
    // without one.
    std::array<char, BufferSize> buffer{};
    std::uint32_t size = BufferSize;
    std::uint32_t type = 0;
    if (m_registry.QueryValue(key, SubKeyRef, type, buffer.data(), size) != Registry::Success) {
        KeyVal.clear();
        return false;
    }

    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    if (end == buffer.end()) {
        throw SysInfoError("registry value " + SubKeyRef + " fills the buffer without an end");
    }
    if (type == Registry::TypeText) {
        KeyVal.assign(buffer.begin(), end);
    } else if (type == Registry::TypeNumber) {
        // A REG_DWORD is four bytes, least significant first.
        std::uint32_t number = 0;
        // Goes from the highest byte down: 2C 01 00 00 gives 0, 0, 1, then 1 * 256 + 44 = 300,
        // returned as "300". The cast keeps bytes above 127 from turning negative.
        for (int byte = 3; byte >= 0; --byte) {
            number = (number << 8U) | static_cast<unsigned char>(buffer.at(static_cast<std::size_t>(byte)));
        }
        KeyVal = std::to_string(number);
    }
    return true;
}
