// SPDX-License-Identifier: MIT
#include "info/OpenLink.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/Shell.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

// The shell would run a program or open a local file for most other texts.
bool IsWebAddress(std::string_view text) {
    constexpr std::array<std::string_view, 2> Schemes = {"http://", "https://"};
    return std::any_of(Schemes.begin(), Schemes.end(), [text](std::string_view scheme) {
        return StartsWithNoCase(text, scheme) && text.size() > scheme.size();
    });
}

} // namespace

bool OpenLink(Shell& shell, const std::string& text) {
    if (!IsWebAddress(text)) {
        return false;
    }
    shell.Open(text);
    return true;
}
