// SPDX-License-Identifier: MIT
#include "platform/LanguageSettings.h"

#include <emscripten/emscripten.h>

#include <array>
#include <string_view>

namespace {

// navigator.languages joined by commas, most preferred first; empty where there is no browser.
// clang-format off
EM_JS(int, tavolin_browser_languages, (char* buffer, int size), {
    const list = (typeof navigator !== "undefined" && navigator.languages) ? navigator.languages.join(",") : "";
    return stringToUTF8(list, buffer, size);
});
// clang-format on

} // namespace

// The browser's preferred languages stand where the Windows display languages do; a page has no
// environment of its own to read.
LanguageSettings ReadLanguageSettings() {
    std::array<char, 512> buffer{};
    tavolin_browser_languages(buffer.data(), static_cast<int>(buffer.size()));
    LanguageSettings settings;
    std::string_view list(buffer.data());
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view tag = list.substr(0, comma);
        if (!tag.empty()) {
            settings.displayLanguages.emplace_back(tag);
        }
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return settings;
}
