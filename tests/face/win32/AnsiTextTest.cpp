// SPDX-License-Identifier: MIT
// Texts handed to the A functions of Windows (the shell) are in the system's
// ANSI code page, not in UTF-8; a text shown goes to the W functions whole.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/Win32MessageBox.h"
#include "platform/win32/Win32Shell.h"
#include "tests/face/win32/ImportHook.h"

namespace {

std::wstring FromAnsi(const std::string& text) {
    const int length =
        ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

TEST(Utf8ToAnsiTest, AsciiPassesUnchanged) {
    EXPECT_EQ(Utf8ToAnsi("https://tavolin.example.org/qev/educat.php"),
              "https://tavolin.example.org/qev/educat.php");
    EXPECT_EQ(Utf8ToAnsi(""), "");
}

TEST(Utf8ToAnsiTest, AccentedLettersBecomeOneAnsiByteEach) {
    ASSERT_EQ(::GetACP(), 1252U) << "the test prefix runs with the Western code page";
    const std::string utf8 = "http://example.org/\xC3\x9C"
                             "bung"; // "Übung"
    const std::string ansi = Utf8ToAnsi(utf8);
    EXPECT_EQ(ansi, "http://example.org/\xDC"
                    "bung");
    EXPECT_EQ(FromAnsi(ansi), L"http://example.org/\u00DCbung");
}

TEST(Utf8ToAnsiTest, WhatTheCodePageLacksBecomesAQuestionMark) {
    EXPECT_EQ(Utf8ToAnsi("\xE2\x86\x92"), "?"); // an arrow
}

// The boxes the program asked for, none of them shown.
struct MessageBoxes {
    static std::vector<std::wstring> wide;
    static int ansi;
    static int WINAPI ShowWide(HWND /*owner*/, LPCWSTR text, LPCWSTR title, UINT /*type*/) {
        wide.emplace_back(std::wstring(title) + L"|" + text);
        return IDOK;
    }
    static int WINAPI ShowAnsi(HWND /*owner*/, LPCSTR /*text*/, LPCSTR /*title*/, UINT /*type*/) {
        ++ansi;
        return IDOK;
    }
};
std::vector<std::wstring> MessageBoxes::wide;
int MessageBoxes::ansi = 0;

// Greek and Cyrillic are not in the Western code page the test prefix runs with.
TEST(Win32MessageBoxTest, ShowsEveryLanguageWhole) {
    ImportHook wide("user32.dll", "MessageBoxW", reinterpret_cast<void*>(MessageBoxes::ShowWide));
    ImportHook ansi("user32.dll", "MessageBoxA", reinterpret_cast<void*>(MessageBoxes::ShowAnsi));
    ASSERT_TRUE(wide.Installed());
    MessageBoxes::wide.clear();
    MessageBoxes::ansi = 0;
    Win32MessageBox box("Δυαδικοί αριθμοί");
    box.ShowMessage("Перемикач 5");
    box.ShowMessage("");
    EXPECT_EQ(MessageBoxes::wide,
              (std::vector<std::wstring>{L"Δυαδικοί αριθμοί|Перемикач 5", L"Δυαδικοί αριθμοί|"}));
    EXPECT_EQ(MessageBoxes::ansi, 0);
}

} // namespace
