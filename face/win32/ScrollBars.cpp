// SPDX-License-Identifier: MIT
#include "face/win32/ScrollBars.h"

#include <windows.h>

void SetScrollBars(HWND__* window, std::pair<int, int> content, std::pair<int, int> position) {
    const auto [width, height] = content;
    const auto [x, y] = position;
    // Bars shown before may each be there only for the room the other takes: a content that
    // fits the window without either needs neither.
    RECT whole{};
    ::GetClientRect(window, &whole);
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE));
    if ((style & WS_VSCROLL) != 0) {
        whole.right += ::GetSystemMetrics(SM_CXVSCROLL);
    }
    if ((style & WS_HSCROLL) != 0) {
        whole.bottom += ::GetSystemMetrics(SM_CYHSCROLL);
    }
    if (width <= whole.right && height <= whole.bottom) {
        ::ShowScrollBar(window, SB_BOTH, FALSE);
    }
    // A bar that comes or goes takes or gives room to the other: twice settles it.
    for (int pass = 0; pass < 2; ++pass) {
        RECT area{};
        ::GetClientRect(window, &area);
        SCROLLINFO bar{};
        bar.cbSize = sizeof(bar);
        bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        bar.nMax = width - 1;
        bar.nPage = static_cast<UINT>(area.right);
        bar.nPos = x;
        ::SetScrollInfo(window, SB_HORZ, &bar, TRUE);
        ::GetClientRect(window, &area);
        bar.nMax = height - 1;
        bar.nPage = static_cast<UINT>(area.bottom);
        bar.nPos = y;
        ::SetScrollInfo(window, SB_VERT, &bar, TRUE);
    }
}

std::optional<int> ScrolledTo(HWND__* window, int bar, int request, int line) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ::GetScrollInfo(window, bar, &info);
    const auto page = static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= page;
        break;
    case SB_PAGEDOWN:
        position += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return std::nullopt;
    }
    return position;
}
