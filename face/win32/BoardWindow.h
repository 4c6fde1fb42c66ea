// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "face/win32/ChildWindows.h"

// The board's window: the board module's view while it is open.
std::unique_ptr<ChildWindow> MakeBoardWindow(const ChildContext& context);
