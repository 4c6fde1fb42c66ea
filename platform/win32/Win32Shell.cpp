#include "platform/win32/Win32Shell.h"

#include <windows.h>

#include <shellapi.h>

void Win32Shell::Open(const std::string& address) {
    // Nothing is reported back, so the result is not looked at.
    ::ShellExecuteA(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
