// SPDX-License-Identifier: MIT
#include "forms/designs/Parts.h"

#include <optional>
#include <string>
#include <utility>

#include "forms/Forms.h"
#include "forms/MakerInfo.h"

namespace DesignParts {

// Describes the help window: numbered paragraphs, a web link beside the third, and the maker's
// contact lines at the bottom. Paragraphs are translated, with the maker's name filled into the
// fourth, while the contact lines stay as they are. Labels given no font of their own are meant to
// follow the window's.
WindowDesign BuildHelp(const Words& tr) {
    WindowDesign help;
    help.translated = tr.Language() != EnglishLanguage;
    help.name = "frmHelp1";
    help.caption = tr("Help 1 -- General Information");
    help.placement = {60, 345, 4680, 5370};
    help.style = WindowStyle::MaximizedWithControlBox;
    help.background = White;
    help.font = {SansFace, 12, true, false, false};
    help.menu = {{"mnuExit", tr("Exit", "help window menu"), Command::Frame(FrameAction::HelpExit)}};

    // A copy, taken after the window's font is set, so making it italic leaves the window's own
    // font alone.
    Font contact = help.font;
    contact.italic = true;
    const auto add = [&help](const char* name, std::string text, TwipsRect rect, std::optional<Font> font) {
        Control label = MakeLabel(name, std::move(text), rect);
        label.font = font;
        help.controls.push_back(std::move(label));
    };
    add("Label1", tr("1. This is  FREEWARE and may  be shared freely."), {720, 360, 8775, 495}, std::nullopt);
    add("Label2", tr("2. Enjoy learning the Binary number system."), {720, 960, 6855, 615}, std::nullopt);
    add("Label3", tr("3. Other software is available at:  "), {720, 1800, 4215, 375}, std::nullopt);
    // The link gets the window's font by value and adds its underline to that copy. It is the one
    // control here that is given a tab index.
    help.controls.push_back(MakeLink(HelpForm::LinkAddress(), {5040, 1800, 4575, 375}, help.font, 0));
    // The sentence is translated whole with its {1} still in place, so a translation can put the
    // name where its grammar needs it.
    add("Label4", tr.Fill("4. This program was designed by {1}.", {MakerInfo::Name}), {720, 2280, 8055, 375},
        std::nullopt);
    // The adjacent literals join into one message before tr sees them; splitting the lines
    // differently changes nothing, but a lost space would change the message.
    add("Label10",
        tr("5. This program shows how the ON - OFF switches of a computer form Binary Numbers. It also shows "
           "the "
           "relationship between Binary Numbers, Decmial Numbers, Hexadecimal Numbers and Octal numbers."),
        {720, 3000, 8175, 975}, std::nullopt);
    add("Label5", tr("6. Direct all questions to:"), {720, 4440, 5415, 255}, std::nullopt);
    add("Label6", Maker(MakerInfo::Name), {2040, 5040, 4215, 255}, contact);
    add("Label7", Maker(MakerInfo::Street), {2040, 5400, 3015, 495}, contact);
    add("Label8", Maker(MakerInfo::City), {2040, 5760, 1575, 375}, contact);
    add("Label9", Maker(MakerInfo::Phone), {2040, 6120, 1935, 375}, contact);
    return help;
}

} // namespace DesignParts
