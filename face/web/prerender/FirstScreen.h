// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

// The page's first screen in one language, as the program hands it to the page's renderer at its
// start (face/web/Page.h): the frame's menu and the windows it opens, with every control where the
// core's layout places it. The build writes it into index.html (FirstScreenMarkup.h).

struct FirstScreenFont {
    std::string face; // as the design names it
    double pixels = 0;
    int flags = 0; // PageFont
};

struct FirstScreenControl {
    int kind = 0; // ControlKind's number
    std::string name;
    std::string text;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    FirstScreenFont font;
    int textColour = 0; // as PageColour or 0xRRGGBB
    int background = 0;
    int alignment = 0;
    bool tabStop = false;
    std::string accessibleName;
    std::string description;
    std::string toolTip;
};

struct FirstScreenWindow {
    int number = 0; // ChildKind's
    std::string name;
    std::string caption;
    int style = 0; // WindowStyle's number
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int contentWidth = 0;
    int contentHeight = 0;
    int background = 0;
    int textColour = 0;
    FirstScreenFont font;
    std::string closeBox;
    std::vector<FirstScreenControl> controls; // in the page's order, the tab order first
};

struct FirstScreenMenuItem {
    std::string name;
    std::string caption;
};

struct FirstScreen {
    std::string language;                   // as the page's lang attribute has it: "de", "pt-BR"
    std::vector<FirstScreenWindow> windows; // the one in front last
    std::vector<FirstScreenMenuItem> menu;
    std::optional<int> focused; // the window the program gives the focus
};
