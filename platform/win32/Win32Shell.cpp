// SPDX-License-Identifier: MIT
#include "platform/win32/Win32Shell.h"

#include <algorithm>

#include <windows.h>

#include "platform/win32/Utf16.h"

std::string Utf8ToAnsi(const std::string& text) {
    const std::wstring wide = Widen(text);
    if (wide.empty()) {
        return text;
    }
    const int wideLength = static_cast<int>(wide.size());
    const int ansiLength =
        ::WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(ansiLength), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, ansi.data(), ansiLength, nullptr, nullptr);
    return ansi;
}

void Win32Shell::Open(const std::string& address) {
    // shell32 is loaded when an address is first opened, not at every program start, and only
    // from the system folder: never a DLL of that name that lies beside the program.
    using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
    static const auto shellExecute = [] {
        HMODULE shell = ::LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return shell == nullptr ? nullptr
                                : reinterpret_cast<ShellExecuteFunction>(
                                      reinterpret_cast<void*>(::GetProcAddress(shell, "ShellExecuteA")));
    }();
    if (shellExecute != nullptr) {
        // Nothing is reported back, so the result is not looked at.
        shellExecute(nullptr, nullptr, Utf8ToAnsi(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
}
