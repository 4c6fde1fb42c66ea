// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "forms/Zoom.h"

struct tagMSG;

// What a message from the queue asks of the zoom. The zoom keys are Ctrl+Plus, Ctrl+Minus and
// Ctrl+0 (Alt not held), and Ctrl with the wheel; a wheel turned by less than a notch is one of
// them but asks for no new zoom yet.
struct ZoomRequest {
    bool zoomKey = false;
    std::optional<Zoom> zoom;
};
ZoomRequest ZoomAsked(const tagMSG& message, Zoom current, WheelSteps& wheel);
