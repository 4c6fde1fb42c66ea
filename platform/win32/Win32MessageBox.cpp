// SPDX-License-Identifier: MIT
#include "platform/win32/Win32MessageBox.h"

#include <utility>

#include <windows.h>

#include "platform/win32/Utf16.h"

// Shows a modal OK box owned by the calling thread's active window, with UTF-8 text and title
// widened first.
Win32MessageBox::Win32MessageBox(std::string title)
    : m_title(std::move(title)) {}

void Win32MessageBox::ShowMessage(const std::string& text) {
    ::MessageBoxW(::GetActiveWindow(), Widen(text).c_str(), Widen(m_title).c_str(), MB_OK);
}
