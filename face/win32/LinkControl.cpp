// SPDX-License-Identifier: MIT
#include "face/win32/LinkControl.h"

#include <string>

#include <windows.h>

// Draws a web link as a child control and turns mouse and key input into the click notification a
// button would send. Created stores the window handle on which painting and notifying rely, so it
// has to run before HandleMessage. HandleMessage keeps the font, redraws on a change of focus and
// decides when a press counts; Paint asks the parent for colours on each repaint, and NotifyClick
// reports to that same parent.
void LinkControl::Register() {
    RegisterWindowClass({ClassName, WindowRole::Control, -1, WindowCursor::Hand});
}

// The window goes before its object, but an object whose window stays answers no more of it.
LinkControl::~LinkControl() {
    // m_window is never reset, so it may name a window that is gone or a reused handle; the
    // pointer is cleared only where it still leads to this object.
    if (m_window != nullptr && ::IsWindow(m_window) != 0 &&
        ::GetWindowLongPtrW(m_window, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this)) {
        ::SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    }
}

void LinkControl::Created(HWND__* window) {
    m_window = window;
}

void LinkControl::NotifyClick() {
    ::SendMessageW(::GetParent(m_window), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_window), BN_CLICKED),
                   reinterpret_cast<LPARAM>(m_window));
}

void LinkControl::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(m_window, &paint);
    RECT area{};
    ::GetClientRect(m_window, &area);
    // The parent can set the text colour in dc while it answers, so this comes before the text is
    // drawn.
    auto* brush = reinterpret_cast<HBRUSH>(::SendMessageW(::GetParent(m_window), WM_CTLCOLORSTATIC,
                                                          reinterpret_cast<WPARAM>(dc),
                                                          reinterpret_cast<LPARAM>(m_window)));
    ::FillRect(dc, &area, brush != nullptr ? brush : ::GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ before = ::SelectObject(dc, m_font != nullptr ? m_font : ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    // One extra character for the terminator: a text of 5 gets a buffer of 6 and is cut back to 5.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(m_window)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(::GetWindowTextW(m_window, text.data(), static_cast<int>(text.size()))));
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_NOPREFIX | DT_SINGLELINE);
    if (::GetFocus() == m_window) {
        ::DrawFocusRect(dc, &area);
    }
    ::SelectObject(dc, before);
    ::EndPaint(m_window, &paint);
}

std::intptr_t LinkControl::HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
    case WM_SETFONT:
        // Only the handle is kept and it is not freed here: its sender must keep the font alive.
        m_font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0) {
            ::InvalidateRect(m_window, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_ERASEBKGND:
        // Paint fills the whole area itself, so erasing first would only flicker.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        ::InvalidateRect(m_window, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
        // Holds the mouse until the release, wherever that is: the press is the link's.
        ::SetCapture(m_window);
        return 0;
    case WM_LBUTTONUP: {
        // Read before ReleaseCapture, after which the answer would be lost.
        const bool pressed = ::GetCapture() == m_window;
        if (pressed) {
            ::ReleaseCapture();
        }
        RECT area{};
        ::GetClientRect(m_window, &area);
        // While captured, the mouse can be left of or above the control: x = -5 arrives as 65531,
        // and the cast to short restores it.
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (pressed && ::PtInRect(&area, at) != 0) {
            NotifyClick();
        }
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_SPACE) {
            NotifyClick();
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
    default:
        break;
    }
    return ::DefWindowProcW(m_window, message, wParam, lParam);
}
