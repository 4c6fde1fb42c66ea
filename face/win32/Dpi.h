// SPDX-License-Identifier: MIT
#pragma once

struct HWND__;

// The DPI the window is drawn at; for no window, the screen's.
int DpiOf(HWND__* window);
