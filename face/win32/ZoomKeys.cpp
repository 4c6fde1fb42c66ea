// SPDX-License-Identifier: MIT
#include "face/win32/ZoomKeys.h"

#include <windows.h>

// Sorts a queued message into a zoom request, the wheel first and then the keys; wheel is the
// caller's, so that turns smaller than a notch carry over from one call to the next.
ZoomRequest ZoomAsked(const tagMSG& message, Zoom current, WheelSteps& wheel) {
    // AltGr arrives as Ctrl with Alt, so characters typed with it must not zoom.
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0 && (::GetKeyState(VK_MENU) & 0x8000) == 0;
    if (message.message == WM_MOUSEWHEEL && (GET_KEYSTATE_WPARAM(message.wParam) & MK_CONTROL) != 0) {
        const int steps = wheel.Add(GET_WHEEL_DELTA_WPARAM(message.wParam));
        if (steps != 0) {
            return {true, current.Stepped(steps)};
        }
        return {true, std::nullopt};
    }
    if (message.message != WM_KEYDOWN || !control) {
        return {};
    }
    switch (message.wParam) {
    case VK_OEM_PLUS: // the key of = and +
    case VK_ADD:
        return {true, current.In()};
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        return {true, current.Out()};
    case '0':
    case VK_NUMPAD0:
        return {true, Zoom()};
    default:
        return {};
    }
}
