// SPDX-License-Identifier: MIT
#include "platform/posix/PosixRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Answers registry calls from the search path instead of a stored registry. OpenKey accepts a
// single key, looks for the tool at that moment and keeps the path under a new handle; QueryValue
// copies that path out, and CloseKey forgets it. A missing tool therefore shows up as a missing
// key, and a query needs a handle that is still open.
constexpr long InvalidHandle = 6; // ERROR_INVALID_HANDLE
constexpr long MoreData = 234;    // ERROR_MORE_DATA

const char* const ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
const char* const ToolValue = "PATH";

// Registry names do not depend on case.
bool SameName(const std::string& a, const std::string& b) {
    // The four-iterator form also compares lengths, so a prefix does not match. The casts matter
    // because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The regular-file test is needed because folders usually pass the X_OK check too.
bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string SearchPathOfThisProcess() {
    const char* const path = std::getenv("PATH");
    return path != nullptr ? path : "";
}

} // namespace

PosixRegistry::PosixRegistry(std::string searchPath, std::vector<std::string> programs)
    : m_searchPath(std::move(searchPath))
    , m_programs(std::move(programs)) {}

PosixRegistry::PosixRegistry()
    : PosixRegistry(SearchPathOfThisProcess(), {"hardinfo2", "hardinfo", "kinfocenter"}) {}

std::string PosixRegistry::FindTool() const {
    // Program order outranks folder order: an earlier program in the last folder wins over a later
    // one in the first.
    for (const std::string& program : m_programs) {
        std::size_t start = 0;
        while (start <= m_searchPath.size()) {
            std::size_t end = m_searchPath.find(':', start);
            if (end == std::string::npos) {
                end = m_searchPath.size();
            }
            const std::string folder = m_searchPath.substr(start, end - start);
            // An empty entry would mean the current folder; a tool is never looked for there.
            if (!folder.empty()) {
                std::string candidate = folder;
                if (candidate.back() != '/') {
                    candidate += '/';
                }
                candidate += program;
                if (IsExecutableFile(candidate)) {
                    return candidate;
                }
            }
            start = end + 1;
        }
    }
    return {};
}

long PosixRegistry::OpenKey(Handle root, const std::string& keyName, std::uint32_t /*access*/, Handle& key) {
    if (root != LocalMachine || !SameName(keyName, ToolKey)) {
        return FileNotFound;
    }
    std::string tool = FindTool();
    if (tool.empty()) {
        return FileNotFound;
    }
    // Handles count upwards and are not reused after closing, so a stale one is not mistaken for a
    // newer key.
    key = m_nextHandle++;
    m_openKeys.emplace(key, std::move(tool));
    return Success;
}

long PosixRegistry::QueryValue(Handle key, const std::string& valueName, std::uint32_t& type, char* buffer,
                               std::uint32_t& size) {
    const auto open = m_openKeys.find(key);
    if (open == m_openKeys.end()) {
        return InvalidHandle;
    }
    if (!SameName(valueName, ToolValue)) {
        return FileNotFound;
    }
    const std::string& text = open->second;
    // The size includes the closing NUL: "/usr/bin/hardinfo" has 17 characters and needs 18 bytes.
    const auto needed = static_cast<std::uint32_t>(text.size() + 1);
    type = TypeText;
    // Nothing is copied in this case, but size reports the bytes needed, so the caller can retry
    // with a larger buffer.
    if (buffer == nullptr || size < needed) {
        size = needed;
        return MoreData;
    }
    std::memcpy(buffer, text.c_str(), needed);
    size = needed;
    return Success;
}

long PosixRegistry::CloseKey(Handle key) {
    // Closing the same handle twice gives InvalidHandle the second time, as erase then finds
    // nothing.
    return m_openKeys.erase(key) == 1 ? Success : InvalidHandle;
}
