// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "forms/Design.h"

// Room for a translated text. The designs were drawn for their English texts; another language's are
// often longer. Each face measures a control's texts in its own font metrics and this rule says what
// rectangle the control gets, so that no text is cut off and both faces give room the same way:
//
// - A control that takes the size of its text gets it.
// - Texts in the designs' own language keep every rectangle as designed, and so does a translated
//   text that fits its designed rectangle, on one line or wrapped.
// - Otherwise the control grows, keeping its top-left corner: wider on one line, or taller with its
//   lines wrapped at the designed width (or its longest word), whichever comes no nearer than four
//   pixels to a control that it did not come so near as designed; one designed for several lines
//   tries taller first. When neither does, it widens and every control that stands to the right
//   of it moves right as far as keeps the designed gap, so that columns stay columns, and the
//   window widens with them.
//
// The window's placement grows by as much as its controls reach further right and down than designed.

// A control's need for one of its texts, in twips at the design's size, with whatever the control
// draws around its text (a button's frame).
struct TextExtent {
    int width = 0;
    int height = 0;
};

// A face's measure of text in the control's font: on one line when wrapWidth is 0, else wrapped at
// words within that width (a control that cannot wrap gives its one line). width is that of the
// longest line.
using MeasureText = std::function<TextExtent(const Control& control, std::string_view text, int wrapWidth)>;

struct FittedLayout {
    std::vector<TwipsRect> rects; // one for each of the design's controls, in its order
    TwipsRect placement;          // the window's
};

FittedLayout FitTexts(const WindowDesign& design, const MeasureText& measure);

// Every text a control shows: its own and those it shows instead at run time.
std::vector<std::string_view> TextsOf(const Control& control);
