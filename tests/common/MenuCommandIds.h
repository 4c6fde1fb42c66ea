// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "face/win32/MenuIds.h"
#include "forms/Forms.h"

// The command number that the Windows frame's menu item of that name sends in
// WM_COMMAND, for programs that drive the frame as its menu does; 0 for none.
inline int MenuCommandId(std::optional<ChildKind> owner, std::string_view itemName) {
    const WindowDesign& design = owner ? DesignOf(*owner) : FrameDesign();
    for (std::size_t i = 0; i < design.menu.size(); ++i) {
        if (design.menu[i].name == itemName) {
            return (owner ? ChildMenuFirstId : FrameMenuFirstId) + static_cast<int>(i);
        }
    }
    return 0;
}
