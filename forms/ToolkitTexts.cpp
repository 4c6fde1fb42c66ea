// SPDX-License-Identifier: MIT
#include "forms/ToolkitTexts.h"

#include <algorithm>
#include <cstddef>

#include "forms/Language.h"

namespace {

constexpr std::string_view CaptionPattern = "{1} - [{2}]";
constexpr std::string_view CaptionEnd = "- [{1}]";

// The part of the caption's pattern that holds the child's caption {2}, as {1}: all of it on the
// child's side of the frame's caption {1}, without the blanks next to {1}. The toolkit looks for it
// in a caption before it writes the caption anew, so it must be a part of every caption written.
std::string ChildsPart(std::string_view pattern) {
    const std::size_t frame = pattern.find("{1}");
    const std::size_t child = pattern.find("{2}");
    std::string part(pattern);
    if (frame != std::string_view::npos && child != std::string_view::npos) {
        if (frame < child) {
            part = pattern.substr(frame + 3);
            part.erase(0, part.find_first_not_of(' '));
        } else {
            part = pattern.substr(0, frame);
            part.erase(part.find_last_not_of(' ') + 1);
        }
    }
    if (const std::size_t at = part.find("{2}"); at != std::string::npos) {
        part.replace(at, 3, "{1}");
    }
    return part;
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
    case ToolkitPart::ScreenReader:
        return "screen reader";
    }
    return {};
}

std::optional<std::string> TranslateToolkitText(ToolkitPart part, std::string_view english) {
    if (part == ToolkitPart::ChildWindow && english == CaptionEnd) {
        return ChildsPart(Translate(CaptionPattern, ContextOf(part)));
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
