// SPDX-License-Identifier: MIT
#include "platform/win32/Win32FileTester.h"

#include <windows.h>

// Asks for the path's attributes without opening the file; a failed query counts as no file.
bool Win32FileTester::FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
