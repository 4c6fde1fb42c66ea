// SPDX-License-Identifier: MIT
#include "face/win32/WindowClass.h"

#include <windows.h>

#include "face/win32/Resources.h"

namespace {

// The role decides because an MDI child needs DefMDIChildProcW for its activating, maximizing and
// menu keys, which DefWindowProcW knows nothing of.
LRESULT Default(WindowRole role, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (role) {
    case WindowRole::Frame:
        return ::DefFrameProcW(window, nullptr, message, wParam, lParam);
    case WindowRole::MdiChild:
        return ::DefMDIChildProcW(window, message, wParam, lParam);
    case WindowRole::Control:
        break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// The role is a template argument, so each role has its own procedure and needs no lookup, even
// for messages that come before the window has an object.
template <WindowRole Role>
LRESULT CALLBACK Trampoline(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        void* parameter = create->lpCreateParams;
        if constexpr (Role == WindowRole::MdiChild) {
            // For an MDI child the creation parameter is the MDICREATESTRUCT, and the object is in
            // its lParam.
            parameter = reinterpret_cast<void*>(static_cast<const MDICREATESTRUCTW*>(parameter)->lParam);
        }
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(parameter));
    }
    auto* object = reinterpret_cast<WindowObject*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // Created runs before the test of Window() below, so an object that stores its window there
    // answers this same WM_CREATE.
    if (object != nullptr && message == WM_CREATE) {
        object->Created(window);
    }
    if (object == nullptr || object->Window() != window) {
        return Default(Role, window, message, wParam, lParam);
    }
    const LRESULT result = object->HandleMessage(message, wParam, lParam);
    // WM_NCDESTROY is a window's last message. The link to the object is cut only after the object
    // has answered it.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    return result;
}

} // namespace

void WindowObject::Created(HWND__* /*window*/) {}

void RegisterWindowClass(const WindowClass& type) {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof(registered);
    // A class already registered under this name is left as it is, so callers may ask again for
    // each window.
    if (::GetClassInfoExW(instance, type.name, &registered) != 0) {
        return;
    }
    registered.cbSize = sizeof(registered);
    switch (type.role) {
    case WindowRole::Frame:
        registered.lpfnWndProc = Trampoline<WindowRole::Frame>;
        break;
    case WindowRole::MdiChild:
        registered.lpfnWndProc = Trampoline<WindowRole::MdiChild>;
        break;
    case WindowRole::Control:
        registered.lpfnWndProc = Trampoline<WindowRole::Control>;
        break;
    }
    registered.hInstance = instance;
    registered.hCursor = ::LoadCursorW(nullptr, type.cursor == WindowCursor::Hand ? IDC_HAND : IDC_ARROW);
    if (type.role != WindowRole::Control) {
        registered.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(IDI_TAVOLIN));
    }
    // The window system takes a colour index plus one in place of a brush, so that index 0 differs
    // from null: 5 is passed as 6. With null, nothing is filled by default.
    registered.hbrBackground =
        type.background < 0 ? nullptr : reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(type.background + 1));
    registered.lpszClassName = type.name;
    ::RegisterClassExW(&registered);
}
