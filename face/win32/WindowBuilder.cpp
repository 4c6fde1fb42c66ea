// SPDX-License-Identifier: MIT
#include "face/win32/WindowBuilder.h"

#include <algorithm>
#include <cmath>

#include <windows.h>

#include <commctrl.h>

#include "face/win32/Pictures.h"
#include "program/LampSource.h"

namespace {

constexpr wchar_t LinkClass[] = L"TavolinLink";

COLORREF ToColorRef(const Colour& colour, COLORREF fallback) {
    switch (colour.kind) {
    case Colour::Kind::Fixed:
        return RGB(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
    case Colour::Kind::System:
        return ::GetSysColor(colour.system == SystemColour::WindowText ? COLOR_WINDOWTEXT
                                                                       : COLOR_APPWORKSPACE);
    case Colour::Kind::Default:
        break;
    }
    return fallback;
}

COLORREF WindowBackground(const WindowDesign& design) {
    return ToColorRef(design.background, ::GetSysColor(COLOR_BTNFACE));
}

COLORREF WindowTextColour(const WindowDesign& design) {
    return ToColorRef(design.textColour, ::GetSysColor(COLOR_WINDOWTEXT));
}

void NotifyClick(HWND link) {
    ::SendMessageW(::GetParent(link), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(link), BN_CLICKED),
                   reinterpret_cast<LPARAM>(link));
}

// What a picture box shows when its window opens: the design's built-in picture.
BmpCorner DesignedCorner(Picture picture, int maxWidth, int maxHeight) {
    switch (picture) {
    case Picture::DarkLamp:
    case Picture::LitLamp:
        return LampSource::BuiltIn(picture == Picture::LitLamp, maxWidth, maxHeight);
    case Picture::Logo: {
        const OwnedBitmap logo = LoadLogo();
        return CornerOf(logo.get(), maxWidth, maxHeight);
    }
    case Picture::None:
        break;
    }
    return {};
}

// The design's built-in picture at its own size, for a picture box that takes the size of its picture.
OwnedBitmap DesignedBitmap(Picture picture) {
    if (picture == Picture::Logo) {
        return LoadLogo();
    }
    constexpr int Whole = 1 << 16;
    const BmpCorner corner = DesignedCorner(picture, Whole, Whole);
    return corner.pixels.empty() ? nullptr : BoxBitmap(corner, corner.width, corner.height, 0);
}

// "MS Sans Serif" is drawn from bitmaps that hold the Western letters only: a window whose texts
// need others (Greek, Cyrillic, Polish, Turkish) takes its TrueType successor, which has them.
std::wstring FaceFor(const Font& font, const WindowDesign& design) {
    std::wstring face = Widen(font.face);
    if (face != L"MS Sans Serif") {
        return face;
    }
    constexpr UINT Western = 1252;
    const bool western =
        std::all_of(design.controls.begin(), design.controls.end(), [](const Control& control) {
            const std::wstring text = Widen(control.text);
            BOOL lacking = FALSE;
            ::WideCharToMultiByte(Western, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                  nullptr, 0, nullptr, &lacking);
            return lacking == FALSE;
        });
    return western ? face : L"Microsoft Sans Serif";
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

} // namespace

std::wstring Widen(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string Narrow(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                             0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length,
                          nullptr, nullptr);
    return narrow;
}

std::string ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    path.resize(separator == std::wstring::npos ? 0 : separator);
    return Narrow(path);
}

int TwipsToPixels(int twips, int dpi) {
    return ::MulDiv(twips, dpi, 1440);
}

int DpiOf(HWND__* window) {
    // GetDpiForWindow exists from Windows 10 on; before it, the screen's DPI holds for every window.
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr && window != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

BuiltWindow::BuiltWindow(HWND__* window, const WindowDesign& design)
    : m_window(window)
    , m_design(design) {
    RegisterLinkClass();
    CreateControls();
    Layout(DpiOf(window));
    OrderTabStops();
    AddToolTips();
}

BuiltWindow::~BuiltWindow() = default;

void BuiltWindow::WindowGoing() {
    if (m_toolTips != nullptr) {
        ::DestroyWindow(m_toolTips);
        m_toolTips = nullptr;
    }
}

void BuiltWindow::CreateControls() {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    m_items.resize(m_design.controls.size());
    // The design lists controls in drawing order, the last on top; the window
    // system draws the first created on top, so they are created from the last.
    for (std::size_t i = m_design.controls.size(); i-- > 0;) {
        const Control& control = m_design.controls[i];
        Item& item = m_items[i];
        item.design = &control;
        item.id = FirstId + static_cast<int>(i);
        const wchar_t* windowClass = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        DWORD extended = 0;
        std::wstring text = Widen(control.text);
        switch (control.kind) {
        case ControlKind::Label:
            style |= SS_NOPREFIX | (control.alignment == Alignment::Centre  ? SS_CENTER
                                    : control.alignment == Alignment::Right ? SS_RIGHT
                                                                            : SS_LEFT);
            break;
        case ControlKind::PushButton:
            windowClass = L"BUTTON";
            style |= control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            break;
        case ControlKind::Picture:
            style |= SS_BITMAP | SS_NOTIFY | (control.autoSize ? 0 : SS_CENTERIMAGE);
            extended = control.sunken ? WS_EX_CLIENTEDGE : 0;
            text.clear();
            break;
        case ControlKind::Link:
            windowClass = LinkClass;
            break;
        case ControlKind::Line:
            text.clear();
            break;
        }
        if (control.tabIndex >= 0) {
            style |= WS_TABSTOP;
        }
        item.window =
            ::CreateWindowExW(extended, windowClass, text.c_str(), style, 0, 0, 0, 0, m_window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance, nullptr);
        // A box of its picture's size shows it whole; any other box shows its corner on the box's
        // ground once the box has its size (Layout).
        if (control.kind == ControlKind::Picture && control.autoSize) {
            item.picture = DesignedBitmap(control.picture);
        }
    }
}

void BuiltWindow::Layout(int dpi) {
    m_dpi = dpi;
    const auto pixels = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
    for (Item& item : m_items) {
        const Control& control = *item.design;
        int left = pixels(control.rect.left);
        int top = pixels(control.rect.top);
        int width = pixels(control.rect.width);
        int height = pixels(control.rect.height);
        if (control.kind == ControlKind::Line) {
            // A line drawn inside its bounds: as thick as designed, downward from its end points.
            height = std::max(1, MulDiv(control.lineWidth, dpi, 96));
            width = std::max(width, 1);
        } else {
            HFONT font = FontFor(control.font.value_or(m_design.font));
            ::SendMessageW(item.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            if (control.autoSize && control.kind != ControlKind::Picture) {
                HDC dc = ::GetDC(item.window);
                HGDIOBJ before = ::SelectObject(dc, font);
                const std::wstring text = Widen(control.text);
                RECT measured{};
                ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured,
                            DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
                ::SelectObject(dc, before);
                ::ReleaseDC(item.window, dc);
                width = measured.right - measured.left;
                height = measured.bottom - measured.top;
            }
        }
        ::SetWindowPos(item.window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        if (control.kind == ControlKind::Picture && control.picture != Picture::None) {
            if (control.autoSize) {
                // The box takes the size of its picture, border included.
                BITMAP info{};
                ::GetObjectW(item.picture.get(), sizeof(info), &info);
                RECT outer{0, 0, info.bmWidth, info.bmHeight};
                ::AdjustWindowRectEx(&outer, WS_CHILD, FALSE, control.sunken ? WS_EX_CLIENTEDGE : 0);
                ::SendMessageW(item.window, STM_SETIMAGE, IMAGE_BITMAP,
                               reinterpret_cast<LPARAM>(item.picture.get()));
                ::SetWindowPos(item.window, nullptr, left, top, outer.right - outer.left,
                               outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
            } else if (!item.picture) {
                // The built-in picture at open; a picture shown since stays when the DPI changes.
                const auto [boxWidth, boxHeight] = PictureArea(control.name);
                SetPicture(control.name, BoxBitmap(DesignedCorner(control.picture, boxWidth, boxHeight),
                                                   boxWidth, boxHeight, PictureBackground(control.name)));
            }
        }
    }
}

void BuiltWindow::OrderTabStops() {
    // The dialog keys walk the controls in the window system's order: put the tab stops first, in tab order.
    HWND after = HWND_TOP;
    for (const Control* stop : m_design.TabOrder()) {
        HWND window = WindowOf(*stop);
        ::SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = window;
    }
}

void BuiltWindow::AddToolTips() {
    const bool any = std::any_of(m_items.begin(), m_items.end(),
                                 [](const Item& item) { return !item.design->toolTip.empty(); });
    if (!any) {
        return;
    }
    m_toolTips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_window,
                                   nullptr, ::GetModuleHandleW(nullptr), nullptr);
    for (const Item& item : m_items) {
        if (item.design->toolTip.empty()) {
            continue;
        }
        std::wstring text = Widen(item.design->toolTip);
        TOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = m_window;
        tool.uId = reinterpret_cast<UINT_PTR>(item.window);
        tool.lpszText = text.data();
        ::SendMessageW(m_toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

HFONT__* BuiltWindow::FontFor(const Font& font) {
    for (const auto& [made, handle] : m_fonts) {
        if (made == font) {
            return handle.get();
        }
    }
    const int height = -static_cast<int>(std::lround(font.points * m_dpi / 72.0));
    OwnedFont made(::CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic ? TRUE : FALSE,
                                 font.underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                 FaceFor(font, m_design).c_str()));
    HFONT handle = made.get();
    m_fonts.emplace_back(font, std::move(made));
    return handle;
}

HBRUSH__* BuiltWindow::BrushFor(const Colour& colour) const {
    const COLORREF wanted = ToColorRef(colour, WindowBackground(m_design));
    for (const auto& [made, brush] : m_brushes) {
        if (made == wanted) {
            return brush.get();
        }
    }
    OwnedBrush brush(::CreateSolidBrush(wanted));
    HBRUSH handle = brush.get();
    m_brushes.emplace_back(wanted, std::move(brush));
    return handle;
}

const BuiltWindow::Item* BuiltWindow::ItemNamed(std::string_view name) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [name](const Item& item) { return item.design->name == name; });
    return found == m_items.end() ? nullptr : &*found;
}

HWND__* BuiltWindow::Find(std::string_view name) const {
    const Item* item = ItemNamed(name);
    return item == nullptr ? nullptr : item->window;
}

const Control* BuiltWindow::DesignOfId(int id) const {
    const int index = id - FirstId;
    if (index < 0 || index >= static_cast<int>(m_items.size())) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(index)].design;
}

const Control* BuiltWindow::DesignOf(HWND__* control) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [control](const Item& item) { return item.window == control; });
    return found == m_items.end() ? nullptr : found->design;
}

HWND__* BuiltWindow::WindowOf(const Control& control) const {
    return m_items.at(IndexOf(control)).window;
}

std::size_t BuiltWindow::IndexOf(const Control& control) const {
    return static_cast<std::size_t>(&control - m_design.controls.data());
}

int BuiltWindow::IdOf(const Control& control) const {
    return m_items.at(IndexOf(control)).id;
}

HWND__* BuiltWindow::FirstTabStop() const {
    const std::vector<const Control*> stops = m_design.TabOrder();
    return stops.empty() ? nullptr : WindowOf(*stops.front());
}

std::intptr_t BuiltWindow::OnControlColour(HDC__* dc, HWND__* control) const {
    const Control* design = DesignOf(control);
    if (design == nullptr) {
        ::SetBkColor(dc, WindowBackground(m_design));
        return reinterpret_cast<std::intptr_t>(BrushFor(Colour::Default()));
    }
    if (design->kind == ControlKind::Line) {
        return reinterpret_cast<std::intptr_t>(BrushFor(design->textColour));
    }
    ::SetTextColor(dc, ToColorRef(design->textColour, WindowTextColour(m_design)));
    ::SetBkColor(dc, ToColorRef(design->background, WindowBackground(m_design)));
    return reinterpret_cast<std::intptr_t>(BrushFor(design->background));
}

void BuiltWindow::PaintBackground(HDC__* dc) const {
    RECT area{};
    ::GetClientRect(m_window, &area);
    ::FillRect(dc, &area, BrushFor(Colour::Default()));
}

std::pair<int, int> BuiltWindow::PictureArea(std::string_view name) const {
    const Item* item = ItemNamed(name);
    RECT area{};
    if (item != nullptr) {
        ::GetClientRect(item->window, &area);
    }
    return {area.right - area.left, area.bottom - area.top};
}

std::uint32_t BuiltWindow::PictureBackground(std::string_view name) const {
    const Item* item = ItemNamed(name);
    const COLORREF colour = item == nullptr
                                ? WindowBackground(m_design)
                                : ToColorRef(item->design->background, WindowBackground(m_design));
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16U) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8U) | GetBValue(colour);
}

void BuiltWindow::SetPicture(std::string_view name, OwnedBitmap bitmap) {
    auto found = std::find_if(m_items.begin(), m_items.end(),
                              [name](const Item& item) { return item.design->name == name; });
    if (found == m_items.end() || !bitmap) {
        return;
    }
    ::SendMessageW(found->window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.get()));
    found->picture = std::move(bitmap);
}
