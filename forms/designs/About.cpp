// SPDX-License-Identifier: MIT
#include "forms/designs/Parts.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "forms/Forms.h"
#include "forms/MakerInfo.h"

namespace DesignParts {

namespace {

// Builds the about window's design as plain data: a picture, labels, a link, two lines and two
// buttons, appended to one list whose order is also the drawing order. Caption, version and button
// texts pass through tr, while the title and the maker's texts go in as they are. The helper here
// capitalises one byte at a time, so it does not capitalise a multi-byte letter as a whole.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

WindowDesign BuildAbout(const Words& tr) {
    const std::string title = MakerInfo::ApplicationTitle;
    WindowDesign about;
    about.translated = tr.Language() != EnglishLanguage;
    about.name = "frmAbout";
    about.caption = tr.Fill("About {1}", {title});
    about.placement = {45, 330, 5865, 4125};
    about.style = WindowStyle::FixedDialog;
    about.font = {SansFace, 8, false, false, false};

    Control icon;
    icon.name = "picIcon";
    icon.kind = ControlKind::Picture;
    icon.rect = {120, 240, 1305, 1125};
    icon.background = Colour::Fixed(192, 192, 192);
    icon.autoSize = true;
    icon.sunken = true;
    icon.picture = Picture::Logo;
    about.controls.push_back(std::move(icon));

    // Hands back a reference to the label just stored, so that a caller can adjust it. Use it
    // before the next control is appended, as the list may then move its elements.
    const auto addBlack = [&about](const char* name, std::string text, TwipsRect rect) -> Control& {
        Control label = MakeLabel(name, std::move(text), rect);
        label.textColour = Black;
        return about.controls.emplace_back(std::move(label));
    };
    addBlack("lblTitle", title, {1650, 240, 3135, 480}).font = Font{SansFace, 12, true, false, false};
    about.controls.push_back(
        MakeLabel("lblVersion", tr.Fill("Version {1}", {AppInfo::VersionText()}), {1650, 780, 4095, 225}));
    const std::string lineBreak = "\r\n";
    addBlack("lblDescription",
             Maker(MakerInfo::Notice) + lineBreak + lineBreak + Upper(MakerInfo::Name) + lineBreak +
                 Maker(MakerInfo::Street) + lineBreak + Maker(MakerInfo::City),
             {1650, 1125, 2895, 1050});
    // Tab index 2 places the link after OK (0) and the system information button (1), although it
    // is appended before both.
    about.controls.push_back(MakeLink(MakerInfo::HomePage, {1560, 2400, 3135, 255}, about.font, 2));

    // The etched separator: a white line two pixels wide, and a grey one over its upper half.
    // Controls stand in the order they are drawn, the last on top.
    Control white;
    white.name = "Line1(0)";
    white.kind = ControlKind::Line;
    // The width is worked out from the right end: 240 + (5657 - 240) = 5657, where the grey line
    // starting at 225 ends too.
    white.rect = {240, 2760, 5657 - 240, 0};
    white.textColour = White;
    white.lineWidth = 2;
    about.controls.push_back(std::move(white));
    Control grey;
    grey.name = "Line1(1)";
    grey.kind = ControlKind::Line;
    grey.rect = {225, 2760, 5657 - 225, 0};
    grey.textColour = Colour::Fixed(128, 128, 128);
    about.controls.push_back(std::move(grey));

    // This reference is finished with before the disclaimer is appended below; keep that order.
    Control& ok = about.controls.emplace_back(MakeButton("cmdOK", tr("OK"), {4245, 2880, 1467, 345}, 0));
    ok.isDefault = true;
    ok.isCancel = true;
    ok.command = Command::Frame(FrameAction::AboutOk);
    addBlack("lblDisclaimer", Maker(MakerInfo::LegalNotice), {255, 2880, 3870, 825});
    about.controls.push_back(MakeButton("cmdSysInfo", tr("&System Info..."), {4260, 3315, 1452, 345}, 1));
    about.controls.back().command = Command::SysInfo();
    return about;
}

} // namespace DesignParts
