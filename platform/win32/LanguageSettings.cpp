// SPDX-License-Identifier: MIT
#include "platform/LanguageSettings.h"

#include <string_view>

#include <windows.h>

#include "platform/win32/Utf16.h"

namespace {

// Gathers the LANGUAGE variable and the user's display languages, turning both from UTF-16 into
// UTF-8. The variable and the preferred list are each asked for twice, first for the size and then
// for the text. If the list yields no tag, the user's default UI language is the only entry.
std::string Variable(const wchar_t* name) {
    const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) {
        return {};
    }
    std::wstring value(size, L'\0');
    // The size from the first call counts the closing NUL and this result does not: "de" gives 3,
    // then 2.
    value.resize(::GetEnvironmentVariableW(name, value.data(), size));
    return Narrow(value);
}

std::vector<std::string> DisplayLanguages() {
    std::vector<std::string> tags;
    ULONG count = 0;
    ULONG size = 0;
    if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) != FALSE && size > 0) {
        std::wstring buffer(size, L'\0');
        if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size) != FALSE) {
            // Names, each ended by a NUL, and one more NUL at the end.
            std::wstring_view rest(buffer.data(), size);
            while (!rest.empty() && rest.front() != L'\0') {
                const std::size_t end = rest.find(L'\0');
                tags.push_back(Narrow(rest.substr(0, end)));
                // Drops the tag with its NUL: for "de-DE" end is 5, so 6 characters go.
                rest.remove_prefix(end == std::wstring_view::npos ? rest.size() : end + 1);
            }
        }
    }
    if (tags.empty()) {
        std::wstring name(LOCALE_NAME_MAX_LENGTH, L'\0');
        const int length = ::LCIDToLocaleName(MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT),
                                              name.data(), LOCALE_NAME_MAX_LENGTH, 0);
        // The length includes the closing NUL, and 0 means failure.
        if (length > 1) {
            name.resize(static_cast<std::size_t>(length - 1));
            tags.push_back(Narrow(name));
        }
    }
    return tags;
}

} // namespace

LanguageSettings ReadLanguageSettings() {
    return {Variable(L"LANGUAGE"), {}, {}, {}, DisplayLanguages()};
}
