// SPDX-License-Identifier: MIT
#include "platform/ProgramFolder.h"

#include <windows.h>

#include "platform/win32/Utf16.h"

// Finds the running program's path and keeps what stands before its last separator.
std::string ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that was cut short returns the whole buffer size; failure returns 0 and ends as
        // an empty folder.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    path.resize(separator == std::wstring::npos ? 0 : separator);
    return Narrow(path);
}
