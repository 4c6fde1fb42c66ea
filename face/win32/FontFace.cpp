// SPDX-License-Identifier: MIT
#include "face/win32/FontFace.h"

#include <algorithm>

#include <windows.h>

#include "platform/win32/Utf16.h"

// "MS Sans Serif" is drawn from bitmaps that hold the Western letters only: a window whose texts
// need others (Greek, Cyrillic, Polish, Turkish) takes its TrueType successor, which has them.
std::wstring FaceFor(const Font& font, const WindowDesign& design) {
    std::wstring face = Widen(font.face);
    if (face != L"MS Sans Serif") {
        return face;
    }
    constexpr UINT Western = 1252;
    const bool western =
        std::all_of(design.controls.begin(), design.controls.end(), [](const Control& control) {
            const std::wstring text = Widen(control.text);
            BOOL lacking = FALSE;
            ::WideCharToMultiByte(Western, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                  nullptr, 0, nullptr, &lacking);
            return lacking == FALSE;
        });
    return western ? face : L"Microsoft Sans Serif";
}
