// SPDX-License-Identifier: MIT
#include "forms/ToolkitTexts.h"

#include <algorithm>

#include "forms/Language.h"

namespace {

constexpr std::string_view CaptionPattern = "{1} - [{2}]";
constexpr std::string_view CaptionEnd = "- [{1}]";

// The pattern without its {1} and the blanks beside it, {2} becoming {1}.
std::string WithoutFirst(std::string_view pattern) {
    std::string rest(pattern);
    if (const std::size_t first = rest.find("{1}"); first != std::string::npos) {
        rest.erase(first, 3);
    }
    const std::size_t start = rest.find_first_not_of(' ');
    const std::size_t end = rest.find_last_not_of(' ');
    rest = start == std::string::npos ? std::string() : rest.substr(start, end - start + 1);
    if (const std::size_t second = rest.find("{2}"); second != std::string::npos) {
        rest.replace(second, 3, "{1}");
    }
    return rest;
}

} // namespace

std::string_view ContextOf(ToolkitPart part) {
    switch (part) {
    case ToolkitPart::ChildWindow:
        return "child window";
    case ToolkitPart::ScrollBar:
        return "scroll bar";
    case ToolkitPart::Keys:
        return "keys";
    }
    return {};
}

std::optional<std::string> TranslateToolkitText(ToolkitPart part, std::string_view english) {
    if (part == ToolkitPart::ChildWindow && english == CaptionEnd) {
        return WithoutFirst(Translate(CaptionPattern, ContextOf(part)));
    }
    const bool known = std::any_of(ToolkitTexts.begin(), ToolkitTexts.end(), [&](const ToolkitText& text) {
        return text.part == part && text.english == english;
    });
    if (!known) {
        return std::nullopt;
    }
    return std::string(Translate(english, ContextOf(part)));
}

std::string MaximizedCaption(std::string_view frame, std::string_view child) {
    return FillPlaceholders(Translate(CaptionPattern, ContextOf(ToolkitPart::ChildWindow)), {frame, child});
}
