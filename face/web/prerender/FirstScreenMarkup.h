// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "face/web/prerender/FirstScreen.h"

// The first screen of every language as the page's renderer would make its elements
// (site/face/windows.js, site/face/menu.js), for index.html: each language's menu items for the menu
// bar and its windows for the client area, marked data-first-screen with the language, and the style
// sheet that places them (the page's policy allows no style written into the markup) and shows only
// those of the language the page's lang attribute names. Only labels are drawn: a first screen
// with controls of another kind, or with a close box, is refused.
struct FirstScreenMarkup {
    std::string menu;
    std::string windows;
    std::string style;
};

FirstScreenMarkup MarkUp(const std::vector<FirstScreen>& screens);
