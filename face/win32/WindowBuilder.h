// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "face/win32/Handles.h"
#include "forms/Design.h"

struct HDC__;
struct HWND__;

// UTF-8, as the designs hold their texts, to the window system's UTF-16 and back.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);
// The folder that holds the running program, in UTF-8, without a separator at its end.
std::string ProgramFolder();

// The one place where twips become pixels: 1440 twips to the inch, at the window's DPI.
int TwipsToPixels(int twips, int dpi);
int DpiOf(HWND__* window);

// A window's controls, built from its design: STATIC labels and picture boxes,
// BUTTONs, links and the lines of a separator, in the design's tab order. It owns
// their fonts, brushes and pictures, lays them out for the window's DPI and gives
// the window procedure the colours the design asks for. Each control has the
// number FirstId + its index in the design.
class BuiltWindow {
public:
    BuiltWindow(HWND__* window, const WindowDesign& design);
    ~BuiltWindow();
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;
    BuiltWindow(BuiltWindow&&) = delete;
    BuiltWindow& operator=(BuiltWindow&&) = delete;

    // Places every control and sets its font for this DPI; again when the DPI changes.
    void Layout(int dpi);
    // The window is being destroyed (WM_DESTROY): what it made beside its controls goes with it.
    void WindowGoing();

    [[nodiscard]] const WindowDesign& Design() const { return m_design; }
    [[nodiscard]] HWND__* Find(std::string_view name) const;
    // The window of one of the design's controls.
    [[nodiscard]] HWND__* WindowOf(const Control& control) const;
    [[nodiscard]] std::size_t IndexOf(const Control& control) const;
    [[nodiscard]] int IdOf(const Control& control) const;
    // The design of the control that sent a WM_COMMAND with this id, or null.
    [[nodiscard]] const Control* DesignOfId(int id) const;
    [[nodiscard]] const Control* DesignOf(HWND__* control) const;
    // The first control in tab order, which has the focus when the window opens; null for none.
    [[nodiscard]] HWND__* FirstTabStop() const;

    // WM_CTLCOLORSTATIC and friends: sets the text colour and returns the background brush.
    [[nodiscard]] std::intptr_t OnControlColour(HDC__* dc, HWND__* control) const;
    // WM_ERASEBKGND: fills the window in its designed background.
    void PaintBackground(HDC__* dc) const;

    // The size inside a picture box's border, in pixels.
    [[nodiscard]] std::pair<int, int> PictureArea(std::string_view name) const;
    // Shows bitmap in the picture box; the box owns it from now on and frees the one before.
    void SetPicture(std::string_view name, OwnedBitmap bitmap);
    // The picture box's background, 0x00RRGGBB, the ground a picture smaller than the box stands on.
    [[nodiscard]] std::uint32_t PictureBackground(std::string_view name) const;

    static constexpr int FirstId = 1000;

private:
    struct Item {
        const Control* design = nullptr;
        HWND__* window = nullptr;
        int id = 0;
        OwnedBitmap picture;
    };

    [[nodiscard]] const Item* ItemNamed(std::string_view name) const;
    HFONT__* FontFor(const Font& font);
    HBRUSH__* BrushFor(const Colour& colour) const;
    void CreateControls();
    void AddToolTips();
    void OrderTabStops();

    HWND__* m_window;
    const WindowDesign& m_design;
    int m_dpi = 96;
    std::vector<Item> m_items;
    std::vector<std::pair<Font, OwnedFont>> m_fonts;
    mutable std::vector<std::pair<std::uint32_t, OwnedBrush>> m_brushes;
    // Destroyed by WindowGoing only. The window system makes the frame its owner, as a pop-up's
    // owner is always a top-level window: it would otherwise stay until the frame goes.
    HWND__* m_toolTips = nullptr;
};
