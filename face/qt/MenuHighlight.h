// SPDX-License-Identifier: MIT
#pragma once

// Makes the menu bar show which command is selected while it is used from the
// keyboard (Alt, then the arrow keys): Qt's own styles highlight a menu bar
// item only while its menu is open, and our menu bar commands have no menus.
// The same style keeps the title bar buttons' icons, so that opening and closing
// a child window again and again leaves nothing behind in Qt's picture cache.
// Call once, after the application object exists and before any window is built.
void InstallMenuHighlight();
