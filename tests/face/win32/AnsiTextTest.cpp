// SPDX-License-Identifier: MIT
// Texts handed to the A functions of Windows (the shell, the message box) are
// in the system's ANSI code page, not in UTF-8.
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/Win32Shell.h"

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

} // namespace
