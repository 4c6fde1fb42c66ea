// SPDX-License-Identifier: MIT
#include "forms/designs/Parts.h"

#include <string>
#include <utility>

#include "forms/Forms.h"
#include "forms/MakerInfo.h"

namespace DesignParts {

// Describes the welcome window: title, version, notice and credit, each a label in the serif face
// at its own size. All four go through one helper, which sets the font and, where asked, the text
// colour. Only the window caption and the version text are translated.
WindowDesign BuildWelcome(const Words& tr) {
    WindowDesign welcome;
    welcome.translated = tr.Language() != EnglishLanguage;
    welcome.name = "frmWelcome";
    welcome.caption = tr("Welcome");
    welcome.placement = {1080, 1485, 10770, 8310};
    welcome.style = WindowStyle::MaximizedNoControlBox;
    welcome.background = Colour::Fixed(192, 255, 255);
    welcome.textColour = Colour::System(SystemColour::WindowText);
    welcome.font = {SerifFace, 20.25, true, false, false};

    const auto add = [&welcome](const char* name, std::string text, TwipsRect rect, double points,
                                bool windowTextColour) {
        Control label = MakeLabel(name, std::move(text), rect);
        label.font = Font{SerifFace, points, true, true, false};
        // Without the flag the label's own colour is left untouched, as for the credit line.
        if (windowTextColour) {
            label.textColour = Colour::System(SystemColour::WindowText);
        }
        welcome.controls.push_back(std::move(label));
    };
    add("Label3", MakerInfo::ApplicationTitle, {758, 1920, 9255, 1215}, 48, true);
    // The version is joined from its two numbers without padding, so 2 and 5 would read 2.5.
    add("Label5",
        tr.Fill("Version {1}",
                {std::to_string(MakerInfo::VersionMajor) + "." + std::to_string(MakerInfo::VersionMinor)}),
        {4238, 3720, 2295, 495}, 22.5, true);
    add("Label4", Maker(MakerInfo::Notice), {3218, 5640, 4335, 495}, 14.25, true);
    add("Label1", Maker(MakerInfo::Credit), {3600, 7080, 3735, 495}, 14.25, false);
    return welcome;
}

} // namespace DesignParts
