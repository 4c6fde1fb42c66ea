// SPDX-License-Identifier: MIT
#include "forms/designs/Parts.h"

#include <optional>
#include <string>
#include <utility>

#include "board/BoardState.h"
#include "board/Readout.h"
#include "forms/Forms.h"

namespace DesignParts {

// Lays out the board window: a lamp and a button for each switch, a clear button, captions, and
// four readouts in different number bases. One loop over the switch numbers derives position,
// names, tool tips and toggle command, so a lamp and its button cannot drift apart. Names come
// from BoardForm, and the marks over the binary readout refer to that readout by name. Spoken and
// visible switch texts come from the phrases of the same language as tr.
WindowDesign BuildBoard(const Words& tr) {
    const BoardForm::Phrases& phrases = BoardForm::PhrasesOf(tr.Language());
    WindowDesign board;
    board.translated = tr.Language() != EnglishLanguage;
    board.name = "frmlights";
    board.caption = tr("Binary Number System");
    board.placement = {60, 345, 10365, 9720};
    board.style = WindowStyle::MaximizedNoControlBox;
    board.font = {SansFace, 8.25, false, false, false};
    board.frameHoldsWhole = true;

    // Two rows of 16: switch 1 at the right of the bottom row, switch 17 at the
    // right of the top row, each lamp with its button directly below it.
    constexpr int LampSize = 375;
    for (int n = 1; n <= SwitchCount; ++n) {
        const bool bottomRow = n <= 16;
        // Each switch stands 480 further left than the one before: 1 and 17 at 9960, 16 and 32 at
        // 9960 - 480 * 15 = 2760.
        const int left = 9960 - 480 * (bottomRow ? n - 1 : n - 17);
        const std::string weight = phrases.WeightText(n);
        const std::string spokenWeight = phrases.SpokenWeightText(n);

        Control lamp;
        lamp.name = BoardForm::LampName(n);
        lamp.kind = ControlKind::Picture;
        lamp.rect = {left, bottomRow ? 2160 : 600, LampSize, LampSize};
        lamp.sunken = true;
        lamp.picture = Picture::DarkLamp;
        lamp.toolTip = weight;
        // False means off, in step with the dark lamp picture chosen above.
        lamp.accessibleName = phrases.LampAccessibleName(n, false);
        lamp.accessibleDescription = spokenWeight;
        board.controls.push_back(std::move(lamp));

        // Tab indexes start at 0 for switch 1. The button of switch 22 is wider, but still ends
        // short of its neighbour: 7560 + 435 = 7995, and switch 21 starts at 8040.
        Control button =
            MakeButton(BoardForm::SwitchButtonName(n), "",
                       {left, bottomRow ? 2640 : 1080, n == 22 ? 435 : LampSize, LampSize}, n - 1);
        button.toolTip = weight;
        button.accessibleName = phrases.SwitchAccessibleName(n, false);
        button.accessibleDescription = spokenWeight;
        button.command = Command::Toggle(n);
        // The button starts without text; its two captions are listed on first, then off.
        button.otherTexts = {std::string(phrases.BoardText(SwitchOnCaption)),
                             std::string(phrases.BoardText(SwitchOffCaption))};
        board.controls.push_back(std::move(button));
    }
    // SwitchCount is the first tab index after those of the switch buttons, which end at
    // SwitchCount - 1.
    board.controls.push_back(MakeButton(std::string(BoardForm::ClearButtonName), tr("Clear"),
                                        {480, 2520, 1455, 435}, SwitchCount));
    board.controls.back().command = Command::Clear();

    const Font caption{SansFace, 13.5, true, false, false};
    const Font readout{SansFace, 18, true, false, false};
    const auto add = [&board](const char* name, std::string text, TwipsRect rect, std::optional<Font> font) {
        Control label = MakeLabel(name, std::move(text), rect);
        label.font = font;
        board.controls.push_back(std::move(label));
    };
    // The description is translated in here, so callers pass the English message and not a
    // finished text.
    const auto addReadout = [&board, &readout, &tr](Readout which, TwipsRect rect, const char* description) {
        Control label = MakeLabel(std::string(BoardForm::ReadoutName(which)),
                                  std::string(ReadoutTextsOf(which).opening), rect);
        label.font = readout;
        label.accessibleDescription = tr(description);
        board.controls.push_back(std::move(label));
    };
    // These marks share the left edge of the lamp they number: switch 24 stands at 9960 - 480 * 7
    // = 6600. Moving the lamps means moving the marks too.
    add("Label13", "32", {2760, 240, 375, 255}, std::nullopt);
    add("Label11", "24", {6600, 240, 375, 255}, std::nullopt);
    add("Label10", "16", {2760, 1800, 495, 255}, std::nullopt);
    add("Label12", "8", {6600, 1800, 255, 255}, std::nullopt);
    // The weights over the binary readout, each over the digit of its switch
    // (switch 32's digit is the readout's first).
    const auto addDigitMark = [&board, &add](const char* name, int n, TwipsRect rect) {
        add(name, std::to_string(n), rect, std::nullopt);
        // back() is the label that add has just appended, so nothing may come between the two. The
        // digit is counted from the left: 32 gives 0, 24 gives 8, 16 gives 16 and 8 gives 24.
        board.controls.back().markOver =
            MarkOver{std::string(BoardForm::ReadoutName(Readout::Binary)), SwitchCount - n};
    };
    addDigitMark("Label5", 32, {3840, 3840, 615, 255});
    addDigitMark("Label4", 24, {5520, 3840, 495, 255});
    addDigitMark("Label3", 16, {7200, 3840, 495, 255});
    addDigitMark("Label2", 8, {8880, 3840, 255, 255});
    add("Label6", tr("Binary Value :"), {360, 4080, 2055, 495}, caption);
    addReadout(Readout::Binary, {3840, 4080, 7335, 375}, "Binary value");
    add("Label7", tr("Decimal  Value:"), {360, 5040, 2295, 495}, caption);
    addReadout(Readout::Decimal, {3720, 5040, 6495, 495}, "Decimal value");
    add("Label9", tr("Hexadecimal Value:"), {360, 5880, 3255, 495}, caption);
    addReadout(Readout::Hexadecimal, {3840, 5880, 6615, 495}, "Hexadecimal value");
    add("Label16", tr("Octal Value:"), {360, 6600, 2895, 615}, caption);
    addReadout(Readout::Octal, {3840, 6720, 6495, 1095}, "Octal value");
    return board;
}

} // namespace DesignParts
