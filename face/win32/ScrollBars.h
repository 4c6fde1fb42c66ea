// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <utility>

struct HWND__;

// Gives the window scroll bars where it is smaller than its content (in pixels) and none where it
// is not, each at its part of the position, the content's point at the window's top-left corner.
void SetScrollBars(HWND__* window, std::pair<int, int> content, std::pair<int, int> position);
// Where a move of one of the window's scroll bars by the user takes that bar: bar is SB_HORZ or
// SB_VERT, request the code of WM_HSCROLL or WM_VSCROLL, line the pixels of one line's step.
// None for a request that moves nothing.
std::optional<int> ScrolledTo(HWND__* window, int bar, int request, int line);
