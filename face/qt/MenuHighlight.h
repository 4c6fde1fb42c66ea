// SPDX-License-Identifier: MIT
#pragma once

// Makes the menu bar show which command is selected while it is used from the
// keyboard (Alt, then the arrow keys): Qt's own styles highlight a menu bar
// item only while its menu is open, and our menu bar commands have no menus.
// Call once, after the application object exists and before any window is built.
void installMenuHighlight();
