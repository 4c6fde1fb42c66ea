// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "forms/Design.h"
#include "forms/Zoom.h"

// Where every control of a window stands on one display, in that display's pixels. A face measures
// text in its fonts (TextMeasure) and LayOut decides the rest, the same for every face: the room a
// translated text gets (forms/TextFit.h), a label grown to hold its lines, a picture box that takes
// its picture's size, a line as thick as designed, the marks over the characters they mark, the
// room the window scrolls over and the frame's least size.

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] int Right() const { return left + width; }
    [[nodiscard]] int Bottom() const { return top + height; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// How large a design is drawn: at a display's density (the designs' own is 96 dots to the inch,
// where 15 twips make a pixel) with the user's zoom on top. A face that scales by itself (Qt's
// device-independent pixels, a browser's CSS pixels) lays out at 96.
struct DisplayScale {
    int dpi = 96;
    Zoom zoom;

    // At the designs' own density, zoomed: for a face whose system scales its pixels.
    static DisplayScale Zoomed(Zoom zoom) { return {96, zoom}; }

    // Twips of the design in pixels, rounded to the nearest.
    [[nodiscard]] int Pixels(int twips) const;
    // A length in the design's pixels (a line's width, a picture's size, a margin); never below one
    // for a length above zero.
    [[nodiscard]] int Scale(int designPixels) const;
    // Pixels at this scale back in the design's pixels, rounded to the nearest.
    [[nodiscard]] int Unscale(int pixels) const;
    // A font's height in pixels for its size in points, rounded to the nearest.
    [[nodiscard]] int FontHeight(double points) const;
    // The twips that hold this many pixels: rounded up, so that they come back as at least as many.
    [[nodiscard]] int TwipsHolding(int pixels) const;

    friend bool operator==(const DisplayScale&, const DisplayScale&) = default;
};

// What a face measures, in pixels at the scale given, in the font given (the control's own or its
// window's, at that scale). Left unset, the texts need no more room than designed: the window as
// drawn, all a face can know of it before it measures (its fonts may cost more than it wants to
// spend yet).
struct TextMeasure {
    // The text's extent as the control draws it: on one line when wrapWidth is 0, else wrapped at
    // words within wrapWidth pixels (a control that cannot wrap gives its one line); the width is
    // that of the longest line, with whatever the control draws around its text (a button's frame).
    std::function<PixelSize(const Control& control, const Font& font, const DisplayScale& scale,
                            std::string_view text, int wrapWidth)>
        extent;
    // The advance of each character of the text, one a character (a UTF-8 sequence is one), in
    // order: where each stands on a line that starts at the control's left edge.
    std::function<std::vector<double>(const Font& font, const DisplayScale& scale, std::string_view text)>
        advances;
    // The size a picture box that takes its picture's size has: its picture at the scale with the
    // box's border. Unset, or a size of 0, keeps the box as designed.
    std::function<PixelSize(const Control& control, const DisplayScale& scale)> picture;
};

struct WindowLayout {
    std::vector<PixelRect> rects; // one for each of the design's controls, in its order
    PixelRect placement;          // the window's outer rectangle when not maximized, with its texts' room
    PixelRect content;            // the controls' bounding box
    // The room the window scrolls over: the content with the same margin right and below as left
    // and above. A window at least this large shows every control.
    PixelSize scrollExtent;
    // Room kept beside a control scrolled into view, so that its neighbours show too.
    int focusMargin = 0;
    // How far one step of a scroll bar's arrow moves the content; a notch of the wheel moves it as
    // many steps as the system's wheel setting asks.
    int scrollStep = 0;
    // For the window the frame keeps room for (WindowDesign::frameHoldsWhole): its scroll extent at
    // the display's density and the normal zoom, the least size of the frame's client area.
    std::optional<PixelSize> frameMinimum;
};

WindowLayout LayOut(const WindowDesign& design, const DisplayScale& scale, const TextMeasure& measure);

// The outer size of a window that shows every control without scrolling: its placement's, or more
// where the window system's frame and title bar (chrome: the outer size less the client area's)
// would leave a client area smaller than the scroll extent.
PixelSize OuterSizeHolding(const WindowLayout& layout, PixelSize chrome);

// Where a window scrolls to bring a control into view: the control's rectangle in the content (as
// laid out), view the part of the content the window shows now (its origin the scroll position, its
// size the window's client area) and extent the room it scrolls over (WindowLayout::scrollExtent).
// On each axis the least move that shows the control with margin room on both sides; a control
// that does not fit with its margins shows its start (left, top). The new scroll position, never
// past the ends of the extent.
PixelPoint ScrollShowing(const PixelRect& control, const PixelRect& view, PixelSize extent, int margin);

// The window's placement as designed, at the scale: where a frame or a child opens before its
// texts are measured.
PixelRect PlacementOf(const WindowDesign& design, const DisplayScale& scale);
