// SPDX-License-Identifier: MIT
#include "face/win32/LinkControl.h"

#include <string>

#include <windows.h>

namespace {

void NotifyClick(HWND link) {
    ::SendMessageW(::GetParent(link), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(link), BN_CLICKED),
                   reinterpret_cast<LPARAM>(link));
}

// A web link that takes the focus: drawn in the colours and font its window
// gives it, with a focus mark. Like a button, it reports BN_CLICKED on a release
// inside it after a press inside it, and on Enter or Space.
LRESULT CALLBACK LinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFONT:
        ::SetWindowLongPtrW(window, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam) != 0) {
            ::InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return ::GetWindowLongPtrW(window, GWLP_USERDATA);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = ::BeginPaint(window, &paint);
        RECT area{};
        ::GetClientRect(window, &area);
        auto* brush = reinterpret_cast<HBRUSH>(::SendMessageW(::GetParent(window), WM_CTLCOLORSTATIC,
                                                              reinterpret_cast<WPARAM>(dc),
                                                              reinterpret_cast<LPARAM>(window)));
        ::FillRect(dc, &area, brush != nullptr ? brush : ::GetSysColorBrush(COLOR_BTNFACE));
        auto* font = reinterpret_cast<HFONT>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        HGDIOBJ before = ::SelectObject(dc, font != nullptr ? font : ::GetStockObject(DEFAULT_GUI_FONT));
        ::SetBkMode(dc, TRANSPARENT);
        std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(
            static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_NOPREFIX | DT_SINGLELINE);
        if (::GetFocus() == window) {
            ::DrawFocusRect(dc, &area);
        }
        ::SelectObject(dc, before);
        ::EndPaint(window, &paint);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        ::InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
        // Holds the mouse until the release, wherever that is: the press is the link's.
        ::SetCapture(window);
        return 0;
    case WM_LBUTTONUP: {
        const bool pressed = ::GetCapture() == window;
        if (pressed) {
            ::ReleaseCapture();
        }
        RECT area{};
        ::GetClientRect(window, &area);
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (pressed && ::PtInRect(&area, at) != 0) {
            NotifyClick(window);
        }
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_SPACE) {
            NotifyClick(window);
            return 0;
        }
        break;
    case WM_GETDLGCODE: {
        // Enter on a focused link opens it instead of pressing the window's default button.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) {
            return DLGC_WANTMESSAGE;
        }
        return 0;
    }
    case WM_SETCURSOR:
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    default:
        break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

void RegisterLinkClass() {
    WNDCLASSEXW link{};
    if (::GetClassInfoExW(::GetModuleHandleW(nullptr), LinkClass, &link) != 0) {
        return;
    }
    link.cbSize = sizeof(link);
    link.lpfnWndProc = LinkProc;
    link.hInstance = ::GetModuleHandleW(nullptr);
    link.hCursor = ::LoadCursorW(nullptr, IDC_HAND);
    link.lpszClassName = LinkClass;
    ::RegisterClassExW(&link);
}
