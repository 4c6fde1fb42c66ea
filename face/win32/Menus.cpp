// SPDX-License-Identifier: MIT
#include "face/win32/Menus.h"

#include <windows.h>

#include "face/win32/MenuIds.h"
#include "platform/win32/Utf16.h"

// Builds a menu bar from a window's design and finds the design item behind a command id, both
// counting ids upward from the menu's first number.
OwnedMenu MenuOf(const WindowDesign& design, int firstId) {
    OwnedMenu menu(::CreateMenu());
    int id = firstId;
    for (const MenuItem& item : design.menu) {
        ::AppendMenuW(menu.get(), MF_STRING, static_cast<UINT_PTR>(id++), Widen(item.caption).c_str());
    }
    return menu;
}

const MenuItem* MenuItemOf(int id, std::optional<ChildKind> owner) {
    const auto itemOf = [](const WindowDesign& design, int index) -> const MenuItem* {
        return index >= 0 && static_cast<std::size_t>(index) < design.menu.size()
                   ? &design.menu[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    // Id 102 is the frame's item at index 2; an index past the end gives null.
    if (id >= FrameMenuFirstId && id < ChildMenuFirstId) {
        return itemOf(FrameDesign(), id - FrameMenuFirstId);
    }
    // Id 201 is the owner's item at index 1, and null without an owner.
    return owner && id >= ChildMenuFirstId ? itemOf(DesignOf(*owner), id - ChildMenuFirstId) : nullptr;
}
