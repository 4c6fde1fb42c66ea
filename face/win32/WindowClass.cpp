// SPDX-License-Identifier: MIT
#include "face/win32/WindowClass.h"

#include <windows.h>

#include "face/win32/Resources.h"

namespace {

LRESULT Default(WindowRole role, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (role) {
    case WindowRole::Frame:
        return ::DefFrameProcW(window, nullptr, message, wParam, lParam);
    case WindowRole::MdiChild:
        break;
    }
    return ::DefMDIChildProcW(window, message, wParam, lParam);
}

template <WindowRole Role>
LRESULT CALLBACK Trampoline(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        void* parameter = create->lpCreateParams;
        if constexpr (Role == WindowRole::MdiChild) {
            parameter = reinterpret_cast<void*>(static_cast<const MDICREATESTRUCTW*>(parameter)->lParam);
        }
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(parameter));
    }
    auto* object = reinterpret_cast<WindowObject*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (object != nullptr && message == WM_CREATE) {
        object->Created(window);
    }
    if (object == nullptr || object->Window() != window) {
        return Default(Role, window, message, wParam, lParam);
    }
    const LRESULT result = object->HandleMessage(message, wParam, lParam);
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
    if (::GetClassInfoExW(instance, type.name, &registered) != 0) {
        return;
    }
    registered.cbSize = sizeof(registered);
    registered.lpfnWndProc =
        type.role == WindowRole::Frame ? Trampoline<WindowRole::Frame> : Trampoline<WindowRole::MdiChild>;
    registered.hInstance = instance;
    registered.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    registered.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(IDI_TAVOLIN));
    registered.hbrBackground =
        type.background < 0 ? nullptr : reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(type.background + 1));
    registered.lpszClassName = type.name;
    ::RegisterClassExW(&registered);
}
