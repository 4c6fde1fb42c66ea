// SPDX-License-Identifier: MIT
#include "platform/win32/Win32MessageBox.h"

#include <utility>

#include <windows.h>

#include "platform/win32/Win32Shell.h"

// Keeps the title as UTF-8 and converts it with the text at each message; the thread's active
// window is the owner.
Win32MessageBox::Win32MessageBox(std::string title)
    : m_title(std::move(title)) {}

void Win32MessageBox::ShowMessage(const std::string& text) {
    ::MessageBoxW(::GetActiveWindow(), Utf8ToWide(text).c_str(), Utf8ToWide(m_title).c_str(), MB_OK);
}
