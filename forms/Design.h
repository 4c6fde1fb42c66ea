// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Command.h"

// A window's design as plain data: what each face builds its window from.
// Positions and sizes are in twips (1/1440 inch) from the top-left corner of
// the parent's client area; forms/Layout.h turns them into a display's pixels.

// The designs were drawn at 96 dots to the inch, where a pixel is 15 twips.
inline constexpr int TwipsPerPixel = 15;

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The window system's own colours, which follow the user's theme.
enum class SystemColour { WindowText, ApplicationWorkspace };

// A colour as designed: the control's default, a system colour or a fixed one.
struct Colour {
    enum class Kind { Default, System, Fixed };
    Kind kind = Kind::Default;
    SystemColour system = SystemColour::WindowText;
    Rgb rgb;

    static constexpr Colour Default() { return {}; }
    static constexpr Colour System(SystemColour role) { return {Kind::System, role, {}}; }
    static constexpr Colour Fixed(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return {Kind::Fixed, SystemColour::WindowText, {red, green, blue}};
    }

    [[nodiscard]] bool IsDefault() const { return kind == Kind::Default; }
    friend bool operator==(const Colour&, const Colour&) = default;
};

struct Font {
    std::string_view face;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

enum class ControlKind {
    Label,
    PushButton,
    Picture, // a picture box: shows its picture at its top-left corner
    Link,    // a label used as a web link: a click opens its text
    Line,    // one line of the etched separator: rect holds the two end points
};

enum class Alignment { Left, Centre, Right };

// A mark that stands centred over one character of another control's text, as
// the weights over the binary readout's digits: the face measures that control's
// font and places the mark there, whatever font the system gives and at any zoom.
struct MarkOver {
    std::string control; // the control whose text it marks
    int character = 0;   // which of its characters, counted from 0 at the left

    friend bool operator==(const MarkOver&, const MarkOver&) = default;
};

// The built-in pictures that a picture box may start with.
enum class Picture { None, DarkLamp, LitLamp, Logo };

struct Control {
    std::string name; // the object name as designed
    ControlKind kind = ControlKind::Label;
    std::string text;
    // The texts it shows instead of its own at run time (a switch's On and Off): it needs room for each.
    std::vector<std::string> otherTexts;
    // For a line: left,top is the first end point and left+width,top+height the second.
    TwipsRect rect;
    std::optional<Font> font; // none: the window's font
    Colour textColour;        // a line's colour
    Colour background;        // default: the window's
    Alignment alignment = Alignment::Left;
    bool autoSize = false; // takes the size of its text or picture
    bool sunken = false;   // a picture box's border
    Picture picture = Picture::None;
    int lineWidth = 1; // in pixels, for a line
    bool isDefault = false;
    bool isCancel = false;
    int tabIndex = -1; // its place in the window's tab order; -1 for none. Index 0 has the focus at open.
    // For a screen reader, and as a tool tip where the face shows one.
    std::string accessibleName;
    std::string accessibleDescription;
    std::string toolTip;
    Command command; // what activating it does: a click, Enter, Space
    // Its rect's left and width give way to the place over that character; top and height stay.
    std::optional<MarkOver> markOver;
};

// How the frame shows a child window.
enum class WindowStyle {
    MaximizedNoControlBox,   // fills the frame's client area; no caption buttons of its own
    MaximizedWithControlBox, // maximized, with minimize, maximize and close
    FixedDialog,             // its designed size, a caption, no control box
};

struct MenuItem {
    std::string name;
    std::string caption;
    Command command;
};

struct WindowDesign {
    std::string name;
    // Its texts are translations, not the English ones it was designed for: they get room (forms/TextFit.h).
    bool translated = false;
    std::string caption;
    TwipsRect placement; // the window's outer rectangle when not maximized
    WindowStyle style = WindowStyle::MaximizedNoControlBox;
    Colour background;
    Colour textColour;
    Font font;
    std::vector<MenuItem> menu; // a child's own menu, shown while it is active
    std::vector<Control> controls;
    // The frame keeps its client area large enough to show this window whole at the normal zoom.
    bool frameHoldsWhole = false;

    // The control of that name; throws std::out_of_range if there is none.
    [[nodiscard]] const Control& ControlNamed(std::string_view controlName) const;
    // Where one of this design's controls stands among them: how a face addresses the control it built.
    [[nodiscard]] std::size_t IndexOf(const Control& control) const;
    // The controls that take the focus from the keyboard, in tab order; the first has it when the window
    // opens.
    [[nodiscard]] std::vector<const Control*> TabOrder() const;
    // The button Enter presses when the focus is on no button, and the one Escape presses; null for none.
    [[nodiscard]] const Control* DefaultButton() const;
    [[nodiscard]] const Control* CancelButton() const;
};
