// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "face/win32/Dpi.h"
#include "face/win32/Handles.h"
#include "face/win32/WindowFonts.h"
#include "forms/Design.h"
#include "forms/Layout.h"
#include "forms/Zoom.h"
#include "platform/BmpFile.h"

class LinkControl;
struct HDC__;
struct HWND__;

// A window's controls, built from its design: STATIC labels and picture boxes,
// BUTTONs, links and the lines of a separator, in the design's tab order. It owns
// their fonts, brushes and pictures, lays them out for the window's DPI and zoom and
// gives the window procedure the colours the design asks for. Each control has the
// number FirstId + its index in the design. The controls stand at their place in the
// content less the origin, the content's point shown at the window's top-left corner
// when it is scrolled.
class BuiltWindow {
public:
    BuiltWindow(HWND__* window, const WindowDesign& design, DisplayScale scale);
    ~BuiltWindow();
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;
    BuiltWindow(BuiltWindow&&) = delete;
    BuiltWindow& operator=(BuiltWindow&&) = delete;

    // Sets every control's font at this scale and puts it where the layout (forms/Layout.h) places
    // it; again when the DPI or the zoom changes.
    void Layout(DisplayScale scale);
    // The window's placement with the room its texts take, its controls and its scroll extent.
    [[nodiscard]] const WindowLayout& LaidOut() const { return m_layout; }
    [[nodiscard]] DisplayScale Scale() const { return m_scale; }
    // The room the controls need, with the same margin right and below as left and above.
    [[nodiscard]] std::pair<int, int> ContentSize() const {
        return {m_layout.scrollExtent.width, m_layout.scrollExtent.height};
    }
    // The least room the frame keeps for this window, if it keeps any (forms/Layout.h).
    [[nodiscard]] const std::optional<PixelSize>& FrameMinimum() const { return m_layout.frameMinimum; }
    // Moves the controls so that this point of the content stands at the window's top-left corner.
    void SetOrigin(int x, int y);
    [[nodiscard]] std::pair<int, int> Origin() const { return {m_originX, m_originY}; }
    // The window is being destroyed (WM_DESTROY): what it made beside its controls goes with it.
    void WindowGoing();

    [[nodiscard]] const WindowDesign& Design() const { return m_design; }
    // The window of the design's control at that place among its controls.
    [[nodiscard]] HWND__* WindowAt(std::size_t control) const;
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

    // The size inside a picture box's border, in pixels at the window's scale; the box is the
    // design's control at that place.
    [[nodiscard]] std::pair<int, int> PictureArea(std::size_t control) const;
    // Shows bitmap in the picture box; the box owns it from now on and frees the one before.
    void SetPicture(std::size_t control, OwnedBitmap bitmap);
    // The picture box's background, 0x00RRGGBB, the ground a picture smaller than the box stands on.
    [[nodiscard]] std::uint32_t PictureBackground(std::size_t control) const;

    static constexpr int FirstId = 1000;

private:
    struct Item {
        const Control* design = nullptr;
        HWND__* window = nullptr;
        int id = 0;
        OwnedBitmap picture;
        // The object that answers a link's window.
        std::unique_ptr<LinkControl> link;
        // Where it stands in the content, unscrolled.
        int left = 0;
        int top = 0;
    };
    HBRUSH__* BrushFor(const Colour& colour) const;
    void CreateControls();
    void AddToolTips();
    void OrderTabStops();
    void Place(Item& item, const PixelRect& rect) const;
    void ShowDesignedPicture(Item& item);
    // The design's built-in picture whole, read once.
    const BmpCorner& WholePicture(Picture picture);

    HWND__* m_window;
    const WindowDesign& m_design;
    DisplayScale m_scale;
    WindowFonts m_fonts;
    WindowLayout m_layout;
    int m_originX = 0;
    int m_originY = 0;
    std::vector<Item> m_items;
    std::vector<std::pair<Picture, BmpCorner>> m_wholePictures;
    mutable std::vector<std::pair<std::uint32_t, OwnedBrush>> m_brushes;
    // Destroyed by WindowGoing only. The window system makes the frame its owner, as a pop-up's
    // owner is always a top-level window: it would otherwise stay until the frame goes.
    HWND__* m_toolTips = nullptr;
};
