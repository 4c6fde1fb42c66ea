// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "forms/Forms.h"

// The command number a menu item sends in WM_COMMAND: the frame's items from
// 100 on, a child's own items from 200 on, in their designed order. Programs
// that drive the frame from outside use the same numbers.
inline constexpr int FrameMenuFirstId = 100;
inline constexpr int ChildMenuFirstId = 200;

inline int MenuCommandId(std::optional<ChildKind> owner, std::string_view itemName) {
    const WindowDesign& design = owner ? DesignOf(*owner) : FrameDesign();
    for (std::size_t i = 0; i < design.menu.size(); ++i) {
        if (design.menu[i].name == itemName) {
            return (owner ? ChildMenuFirstId : FrameMenuFirstId) + static_cast<int>(i);
        }
    }
    return 0;
}
