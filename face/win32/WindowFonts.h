// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "face/win32/Handles.h"
#include "forms/Design.h"
#include "forms/Layout.h"

struct HWND__;
struct tagRECT;

// The room a button gives its text: inside its frame, by this margin in the design's pixels across
// and down. A button's text is measured (DrawText) on one line, a label's wrapped at words in its width.
inline constexpr std::pair<int, int> ButtonTextMargin{4, 2};
tagRECT ButtonTextArea(HWND__* button, DisplayScale scale);
// The text's width and height in pixels in the control's font, drawn with those flags within
// wrapWidth pixels (0: no limit).
std::pair<int, int> DrawnTextSize(HWND__* control, std::wstring_view text, unsigned flags, int wrapWidth);

// The fonts a window of one design is drawn in, made at each scale they are asked for, and what
// the layout (forms/Layout.h) asks of this face's texts: measured in those fonts as the window
// system draws them. It needs no window.
class WindowFonts {
public:
    explicit WindowFonts(const WindowDesign& design)
        : m_design(design) {}

    // The font at that scale, made once; the fonts belong to this object.
    HFONT__* FontFor(const Font& font, const DisplayScale& scale);
    // Frees the fonts made for any other scale: no control shows them any more.
    void KeepOnly(const DisplayScale& scale);
    // The measure in these fonts; valid while this object lives.
    [[nodiscard]] TextMeasure Measure();

private:
    struct Made {
        Font font;
        DisplayScale scale;
        OwnedFont handle;
    };

    const WindowDesign& m_design;
    std::vector<Made> m_fonts;
};
