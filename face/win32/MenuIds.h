// SPDX-License-Identifier: MIT
#pragma once

// The command number a menu item sends in WM_COMMAND: the frame's items from
// 100 on, a child's own items from 200 on, in their designed order. Programs
// that drive the frame from outside use the same numbers.
inline constexpr int FrameMenuFirstId = 100;
inline constexpr int ChildMenuFirstId = 200;
