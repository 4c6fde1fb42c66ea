// SPDX-License-Identifier: MIT
#include "face/win32/WindowFonts.h"

#include <string>

#include <windows.h>

#include "face/win32/FontFace.h"
#include "platform/win32/Utf16.h"

namespace {

// How a control of that kind draws its text: DT_ flags of DrawText, wrapped at words or not.
unsigned TextFlagsOf(ControlKind kind, bool wrap) {
    // The kinds part mainly over the ampersand: without DT_NOPREFIX, DrawText takes & in a
    // button's text as the mark of an access key and gives it no width, while a link or a label
    // shows it as it stands.
    switch (kind) {
    case ControlKind::PushButton:
        return DT_SINGLELINE;
    case ControlKind::Link:
        return DT_NOPREFIX | DT_SINGLELINE;
    case ControlKind::Label:
        // With DT_WORDBREAK and DT_CALCRECT together, DrawText breaks the lines at the given width
        // and lets the height grow; without it only the text's own line breaks start a new line.
        return DT_NOPREFIX | DT_EXPANDTABS | (wrap ? DT_WORDBREAK : 0U);
    case ControlKind::Picture:
    case ControlKind::Line:
        break;
    }
    return DT_NOPREFIX;
}

// The screen's device context with the font selected, for as long as it lives.
class ScreenText {
public:
    explicit ScreenText(HFONT font)
        : m_dc(::GetDC(nullptr))
        , m_before(::SelectObject(m_dc, font)) {}
    // The former font goes back in before the release, because GDI does not delete a font that is
    // still selected into a device context, and KeepOnly may free this one later.
    ~ScreenText() {
        ::SelectObject(m_dc, m_before);
        ::ReleaseDC(nullptr, m_dc);
    }
    // A copy would restore the font and release the same device context a second time.
    ScreenText(const ScreenText&) = delete;
    ScreenText& operator=(const ScreenText&) = delete;
    ScreenText(ScreenText&&) = delete;
    ScreenText& operator=(ScreenText&&) = delete;

    [[nodiscard]] HDC Dc() const { return m_dc; }

private:
    // Declared before m_before, and so initialised first: selecting the font needs the device
    // context.
    HDC m_dc;
    HGDIOBJ m_before;
};

} // namespace

// Takes the margin off on both sides: with margins that scale to 4 and 2, a client area of 100 by
// 30 leaves 4,2 to 96,28.
RECT ButtonTextArea(HWND__* button, DisplayScale scale) {
    RECT area{};
    ::GetClientRect(button, &area);
    ::InflateRect(&area, -scale.Scale(ButtonTextMargin.first), -scale.Scale(ButtonTextMargin.second));
    return area;
}

// Asks the control itself for its font, so it needs a live window, unlike Measure, which works on
// the screen's device context.
std::pair<int, int> DrawnTextSize(HWND__* control, std::wstring_view text, unsigned flags, int wrapWidth) {
    HDC dc = ::GetDC(control);
    HGDIOBJ before = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    // DT_CALCRECT draws nothing and writes the needed size back into this rectangle. The length is
    // passed along because a string view need not end in a null.
    RECT measured{0, 0, wrapWidth, 0};
    ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &measured, flags | DT_CALCRECT);
    ::SelectObject(dc, before);
    ::ReleaseDC(control, dc);
    return {measured.right - measured.left, measured.bottom - measured.top};
}

// A handle stays good when m_fonts grows, since only its owner moves; it ends with this object or
// with a KeepOnly for another scale.
HFONT__* WindowFonts::FontFor(const Font& font, const DisplayScale& scale) {
    for (const Made& made : m_fonts) {
        if (made.font == font && made.scale == scale) {
            return made.handle.get();
        }
    }
    // A negative height asks for the height of the characters themselves; a positive one would
    // mean the cell, with its internal leading.
    OwnedFont made(::CreateFontW(-scale.FontHeight(font.points), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                                 font.italic ? TRUE : FALSE, font.underline ? TRUE : FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, FaceFor(font, m_design).c_str()));
    // Read before the move hands the ownership to m_fonts.
    HFONT handle = made.get();
    m_fonts.push_back({font, scale, std::move(made)});
    return handle;
}

// Handles that FontFor gave for other scales are dead after this, so the controls must have their
// new fonts first.
void WindowFonts::KeepOnly(const DisplayScale& scale) {
    std::erase_if(m_fonts, [&scale](const Made& made) { return made.scale != scale; });
}

TextMeasure WindowFonts::Measure() {
    TextMeasure measure;
    measure.extent = [this](const Control& control, const Font& font, const DisplayScale& scale,
                            std::string_view text, int wrapWidth) {
        const ScreenText screen(FontFor(font, scale));
        const std::wstring shown = Widen(text);
        RECT measured{0, 0, wrapWidth, 0};
        ::DrawTextW(screen.Dc(), shown.c_str(), static_cast<int>(shown.size()), &measured,
                    TextFlagsOf(control.kind, wrapWidth > 0) | DT_CALCRECT);
        PixelSize size{static_cast<int>(measured.right - measured.left),
                       static_cast<int>(measured.bottom - measured.top)};
        // The counterpart of ButtonTextArea: a text of 40 by 13 with scaled margins 4 and 2 asks
        // for 48 by 17.
        if (control.kind == ControlKind::PushButton) {
            size.width += 2 * scale.Scale(ButtonTextMargin.first);
            size.height += 2 * scale.Scale(ButtonTextMargin.second);
        }
        return size;
    };
    measure.advances = [this](const Font& font, const DisplayScale& scale, std::string_view text) {
        const ScreenText screen(FontFor(font, scale));
        const std::wstring shown = Widen(text);
        // Where each character ends on the line: the extents of its first 1, 2, ... characters.
        std::vector<INT> ends(shown.size());
        // The call demands a place for the whole size, though only ends is used. With a null fit
        // count it ignores the width limit of 0 and fills ends for the entire text.
        SIZE whole{};
        ::GetTextExtentExPointW(screen.Dc(), shown.c_str(), static_cast<int>(shown.size()), 0, nullptr,
                                ends.data(), &whole);
        std::vector<double> advances;
        INT start = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // start stays put here, so the second unit's entry covers the pair: ends of 7, 12 and
            // 19 for a letter and a pair give advances of 7 and 12. A lone high surrogate at the
            // end gets its own entry.
            if (IS_HIGH_SURROGATE(shown[i]) && i + 1 < shown.size()) {
                continue; // one character with the unit after it
            }
            advances.push_back(ends[i] - start);
            start = ends[i];
        }
        return advances;
    };
    return measure;
}
