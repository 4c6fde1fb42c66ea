// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The texts that a toolkit's own parts show in the program's windows, where the face lets the
// toolkit draw a child window's frame itself (Qt on Linux): the control menu and caption buttons
// of a child, the frame's caption while a child is maximized in it, a scroll bar's menu, the
// names of keys beside menu items, and the kinds of controls and their actions that the toolkit
// names to a screen reader. Each is written in the toolkit's own English, which the English
// program shows unchanged, and translated from the catalogues like the designs' texts; placeholders
// are {1}, {2}, ... as in every message. A window system that draws these parts itself (Windows)
// speaks its user's language already and needs none of them.

// The part of the window a text belongs to; each is a context of the catalogue.
enum class ToolkitPart { ChildWindow, ScrollBar, Keys, ScreenReader };

struct ToolkitText {
    ToolkitPart part;
    std::string_view english;
};

inline constexpr std::array<ToolkitText, 55> ToolkitTexts{{
    // A child window's control menu.
    {ToolkitPart::ChildWindow, "&Restore"},
    {ToolkitPart::ChildWindow, "&Move"},
    {ToolkitPart::ChildWindow, "&Size"},
    {ToolkitPart::ChildWindow, "Mi&nimize"},
    {ToolkitPart::ChildWindow, "Ma&ximize"},
    {ToolkitPart::ChildWindow, "Stay on &Top"},
    {ToolkitPart::ChildWindow, "&Close"},
    // The tool tips of its caption buttons and of its control menu's button.
    {ToolkitPart::ChildWindow, "Minimize"},
    {ToolkitPart::ChildWindow, "Maximize"},
    {ToolkitPart::ChildWindow, "Restore Down"},
    {ToolkitPart::ChildWindow, "Restore"},
    {ToolkitPart::ChildWindow, "Close"},
    {ToolkitPart::ChildWindow, "Menu"},
    // The frame's caption while the child is maximized: {1} the frame's, {2} the child's.
    {ToolkitPart::ChildWindow, "{1} - [{2}]"},
    // A scroll bar's menu, upright and lying.
    {ToolkitPart::ScrollBar, "Scroll here"},
    {ToolkitPart::ScrollBar, "Top"},
    {ToolkitPart::ScrollBar, "Bottom"},
    {ToolkitPart::ScrollBar, "Page up"},
    {ToolkitPart::ScrollBar, "Page down"},
    {ToolkitPart::ScrollBar, "Scroll up"},
    {ToolkitPart::ScrollBar, "Scroll down"},
    {ToolkitPart::ScrollBar, "Left edge"},
    {ToolkitPart::ScrollBar, "Right edge"},
    {ToolkitPart::ScrollBar, "Page left"},
    {ToolkitPart::ScrollBar, "Page right"},
    {ToolkitPart::ScrollBar, "Scroll left"},
    {ToolkitPart::ScrollBar, "Scroll right"},
    // The key a menu item's shortcut is written with ("Ctrl+W").
    {ToolkitPart::Keys, "Ctrl"},
    // The kinds of the program's objects, as a screen reader may name them: the program, its windows,
    // menus, controls and message box.
    {ToolkitPart::ScreenReader, "application"},
    {ToolkitPart::ScreenReader, "frame"},
    {ToolkitPart::ScreenReader, "dialog"},
    {ToolkitPart::ScreenReader, "alert message"},
    {ToolkitPart::ScreenReader, "filler"},
    {ToolkitPart::ScreenReader, "panel"},
    {ToolkitPart::ScreenReader, "layered pane"},
    {ToolkitPart::ScreenReader, "menu bar"},
    {ToolkitPart::ScreenReader, "popup menu"},
    {ToolkitPart::ScreenReader, "menu item"},
    {ToolkitPart::ScreenReader, "separator"},
    {ToolkitPart::ScreenReader, "push button"},
    {ToolkitPart::ScreenReader, "check box"},
    {ToolkitPart::ScreenReader, "label"},
    {ToolkitPart::ScreenReader, "graphic"},
    {ToolkitPart::ScreenReader, "link"},
    {ToolkitPart::ScreenReader, "scroll bar"},
    {ToolkitPart::ScreenReader, "tool tip"},
    {ToolkitPart::ScreenReader, "notification"},
    // The actions a screen reader may offer on a button or menu item, and what each does.
    {ToolkitPart::ScreenReader, "Press"},
    {ToolkitPart::ScreenReader, "Triggers the action"},
    {ToolkitPart::ScreenReader, "Toggle"},
    {ToolkitPart::ScreenReader, "Toggles the state"},
    {ToolkitPart::ScreenReader, "SetFocus"},
    {ToolkitPart::ScreenReader, "Sets the focus"},
    {ToolkitPart::ScreenReader, "ShowMenu"},
    {ToolkitPart::ScreenReader, "Shows the menu"},
}};

// The catalogue's context for a part: "child window", "scroll bar", "keys", "screen reader".
std::string_view ContextOf(ToolkitPart part);

// The text in the current language, or nothing when the part shows no such text, and the toolkit
// keeps its own. Besides the texts above, the child window answers "- [{1}]", the part of the
// maximized caption that holds the child's, which the toolkit looks for before it writes it anew.
std::optional<std::string> TranslateToolkitText(ToolkitPart part, std::string_view english);

// "Binary Numbers - [Help 1 -- General Information]": the frame's caption while that child is
// maximized in it, in the current language.
std::string MaximizedCaption(std::string_view frame, std::string_view child);
