// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "face/win32/Handles.h"
#include "forms/Forms.h"

// The menu of a design, its items sending the command numbers from firstId on (MenuIds.h).
OwnedMenu MenuOf(const WindowDesign& design, int firstId);
// The menu item that sends this command number from the menu bar while owner's menu stands in
// it (none: the frame's own), or null.
const MenuItem* MenuItemOf(int id, std::optional<ChildKind> owner);
