// SPDX-License-Identifier: MIT
#pragma once

// Makes Qt's own parts of the windows speak the program's language from its catalogues: a child
// window's control menu and caption buttons, the frame's caption while a child is maximized, a
// scroll bar's menu, the names of keys and the kinds of controls a screen reader is told
// (forms/ToolkitTexts.h). What Qt asks of other parts is
// left to Qt, which says it in its English. Call once, after the application object exists and
// before any window is built; the texts follow the language in force when Qt asks for them.
void InstallToolkitTexts();
