// SPDX-License-Identifier: MIT
#include "forms/designs/Parts.h"

#include <utility>

namespace DesignParts {

// Makes the basic controls for the window designs. A label is the starting point, and the button
// and the link are labels whose kind is changed and whose extra fields are then filled in.
Control MakeLabel(std::string name, std::string text, TwipsRect rect) {
    Control label;
    label.name = std::move(name);
    label.kind = ControlKind::Label;
    label.text = std::move(text);
    label.rect = rect;
    return label;
}

Control MakeButton(std::string name, std::string text, TwipsRect rect, int tabIndex) {
    Control button = MakeLabel(std::move(name), std::move(text), rect);
    button.kind = ControlKind::PushButton;
    button.tabIndex = tabIndex;
    return button;
}

Control MakeLink(std::string address, TwipsRect rect, Font windowFont, int tabIndex) {
    Control link = MakeLabel("lblLink", address, rect);
    link.kind = ControlKind::Link;
    link.textColour = LinkBlue;
    // The font came by value, so the caller's stays without the underline.
    windowFont.underline = true;
    link.font = windowFont;
    link.autoSize = true;
    link.tabIndex = tabIndex;
    link.accessibleName = address;
    // The address is moved only here, at its last use, after the text and the accessible name have
    // taken their copies.
    link.command = Command::Link(std::move(address));
    return link;
}

} // namespace DesignParts
