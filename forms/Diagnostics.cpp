// SPDX-License-Identifier: MIT
#include "forms/Diagnostics.h"

#include "forms/Language.h"

// Words the program's failure lines. A whole sentence is translated first and the caller's values
// are filled in afterwards, so the text looked up stays constant and a translation may place {1}
// and {2} where its grammar wants them. Where a value may be empty, a separate sentence is chosen
// instead of leaving a gap.
std::string AppInfo::WindowSystemFailedText(std::string_view platform) {
    return FillPlaceholders(Translate("cannot open a window: the window system \"{1}\" could not be started"),
                            {platform});
}

std::string AppInfo::NoDisplaySetText() {
    return std::string(Translate("cannot open a window: no display is set"));
}

std::string AppInfo::UnreachableDisplayText(std::string_view display, std::string_view other) {
    // One display name gives the sentence with {1} alone; the other sentence would show an empty
    // pair of quotes.
    if (other.empty()) {
        return FillPlaceholders(Translate("cannot open a window: no display \"{1}\" could be reached"),
                                {display});
    }
    return FillPlaceholders(Translate(R"(cannot open a window: no display "{1}" or "{2}" could be reached)"),
                            {display, other});
}

std::string AppInfo::SilentDisplayText(std::string_view display, int seconds) {
    return FillPlaceholders(
        Translate("cannot open a window: the display \"{1}\" did not answer within {2} seconds"),
        {display, std::to_string(seconds)});
}

std::string AppInfo::OutputFailedText(std::string_view reason) {
    // Without a reason, the colon has to go too.
    if (reason.empty()) {
        return std::string(Translate("cannot write to the standard output"));
    }
    return FillPlaceholders(Translate("cannot write to the standard output: {1}"), {reason});
}

std::string AppInfo::LampPictureText(std::string_view path, std::string_view reason) {
    return FillPlaceholders(Translate("cannot read the lamp picture {1} ({2}); showing the built-in one"),
                            {path, reason});
}
