// SPDX-License-Identifier: MIT
#include "face/win32/WindowBuilder.h"

#include <algorithm>
#include <cmath>

#include <windows.h>

#include <commctrl.h>

#include "face/win32/FontFace.h"
#include "face/win32/LinkControl.h"
#include "face/win32/Pictures.h"
#include "forms/TextFit.h"
#include "platform/win32/Utf16.h"
#include "program/LampSource.h"

namespace {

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

// The corner scaled from the design's pixels to the window's.
BmpCorner AtScale(const BmpCorner& corner, const DisplayScale& scale) {
    return ScaledCorner(corner, scale.Scale(corner.width), scale.Scale(corner.height));
}

// Our fonts are not the ones the designs were measured with, and each DPI and zoom
// rounds them differently: a label whose text needs more room than it was drawn
// with grows downwards rather than cut its last line off.
int HeightToFit(HWND label, HFONT font, const std::wstring& text, int width, int height) {
    HDC dc = ::GetDC(label);
    HGDIOBJ before = ::SelectObject(dc, font);
    RECT needed{0, 0, width, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK | DT_EXPANDTABS);
    ::SelectObject(dc, before);
    ::ReleaseDC(label, dc);
    return std::max<int>(needed.bottom, height);
}

// The width of text drawn in the font, in pixels.
int TextWidth(HDC dc, const std::wstring& text) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

} // namespace

int DisplayScale::Pixels(int twips) const {
    return ::MulDiv(twips, dpi * zoom.Percent(), 1440 * Zoom::Normal);
}

int DisplayScale::TwipsHolding(int pixels) const {
    const long long scale = static_cast<long long>(dpi) * zoom.Percent();
    return static_cast<int>((static_cast<long long>(pixels) * 1440 * Zoom::Normal + scale - 1) / scale);
}

int DisplayScale::Scale(int designPixels) const {
    const int scaled = ::MulDiv(designPixels, dpi * zoom.Percent(), 96 * Zoom::Normal);
    return designPixels > 0 ? std::max(scaled, 1) : scaled;
}

int DisplayScale::Unscale(int pixels) const {
    return ::MulDiv(pixels, 96 * Zoom::Normal, dpi * zoom.Percent());
}

int DisplayScale::FontHeight(double points) const {
    return static_cast<int>(std::lround(points * dpi * zoom.Percent() / (72.0 * Zoom::Normal)));
}

RECT ButtonTextArea(HWND__* button, DisplayScale scale) {
    RECT area{};
    ::GetClientRect(button, &area);
    ::InflateRect(&area, -scale.Scale(ButtonTextMargin.first), -scale.Scale(ButtonTextMargin.second));
    return area;
}

unsigned TextFlagsOf(ControlKind kind, bool wrap) {
    switch (kind) {
    case ControlKind::PushButton:
        return DT_SINGLELINE;
    case ControlKind::Link:
        return DT_NOPREFIX | DT_SINGLELINE;
    case ControlKind::Label:
        return DT_NOPREFIX | DT_EXPANDTABS | (wrap ? DT_WORDBREAK : 0U);
    case ControlKind::Picture:
    case ControlKind::Line:
        break;
    }
    return DT_NOPREFIX;
}

std::pair<int, int> DrawnTextSize(HWND__* control, std::wstring_view text, unsigned flags, int wrapWidth) {
    HDC dc = ::GetDC(control);
    HGDIOBJ before = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT measured{0, 0, wrapWidth, 0};
    ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &measured, flags | DT_CALCRECT);
    ::SelectObject(dc, before);
    ::ReleaseDC(control, dc);
    return {measured.right - measured.left, measured.bottom - measured.top};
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

BuiltWindow::BuiltWindow(HWND__* window, const WindowDesign& design, DisplayScale scale)
    : m_window(window)
    , m_design(design)
    , m_scale(scale) {
    RegisterLinkClass();
    CreateControls();
    Layout(scale);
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
    }
}

void BuiltWindow::Layout(DisplayScale scale) {
    const bool rescaled = scale != m_scale;
    m_scale = scale;
    int right = 0;
    int bottom = 0;
    int left = 0;
    int top = 0;
    bool first = true;
    const auto extend = [&](const Item& item) {
        RECT area{};
        ::GetWindowRect(item.window, &area);
        left = first ? item.left : std::min(left, item.left);
        top = first ? item.top : std::min(top, item.top);
        right = std::max(right, item.left + static_cast<int>(area.right - area.left));
        bottom = std::max(bottom, item.top + static_cast<int>(area.bottom - area.top));
        first = false;
    };
    for (Item& item : m_items) {
        if (item.design->kind != ControlKind::Line) {
            HFONT font = FontFor(item.design->font.value_or(m_design.font));
            ::SendMessageW(item.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
    }
    const FittedLayout fitted =
        FitTexts(m_design, [this, scale](const Control& control, std::string_view text, int wrapWidth) {
            const bool wrap = wrapWidth > 0;
            auto [width, height] =
                DrawnTextSize(WindowOf(control), Widen(text), TextFlagsOf(control.kind, wrap),
                              wrap ? scale.Pixels(wrapWidth) : 0);
            if (control.kind == ControlKind::PushButton) {
                width += 2 * scale.Scale(ButtonTextMargin.first);
                height += 2 * scale.Scale(ButtonTextMargin.second);
            }
            return TextExtent{scale.TwipsHolding(width), scale.TwipsHolding(height)};
        });
    m_placement = fitted.placement;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        Item& item = m_items[i];
        const Control& control = *item.design;
        const TwipsRect& rect = fitted.rects[i];
        const int x = scale.Pixels(rect.left);
        const int y = scale.Pixels(rect.top);
        int width = scale.Pixels(rect.width);
        int height = scale.Pixels(rect.height);
        if (control.kind == ControlKind::Line) {
            // A line drawn inside its bounds: as thick as designed, downward from its end points.
            height = scale.Scale(control.lineWidth);
            width = std::max(width, 1);
        } else if (control.kind == ControlKind::Label && !control.autoSize && !control.markOver) {
            height = HeightToFit(item.window,
                                 reinterpret_cast<HFONT>(::SendMessageW(item.window, WM_GETFONT, 0, 0)),
                                 Widen(control.text), width, height);
        }
        Place(item, x, y, width, height);
        if (control.kind == ControlKind::Picture && control.picture != Picture::None &&
            (rescaled || !item.picture)) {
            // The built-in picture at open and at each new scale; a window that shows another
            // picture in the box shows it again at the new scale.
            ShowDesignedPicture(item);
        }
        if (!control.markOver) {
            extend(item);
        }
    }
    // After the rest: a mark goes by the font and place of the control it marks.
    for (Item& item : m_items) {
        if (item.design->markOver) {
            PlaceMark(item);
            extend(item);
        }
    }
    m_content = {right + std::max(left, 0), bottom + std::max(top, 0)};
    // The fonts of another scale are no longer any control's.
    std::erase_if(m_fonts, [scale](const MadeFont& made) { return made.scale != scale; });
}

void BuiltWindow::Place(Item& item, int left, int top, int width, int height) const {
    item.left = left;
    item.top = top;
    ::SetWindowPos(item.window, nullptr, left - m_originX, top - m_originY, width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void BuiltWindow::PlaceMark(Item& item) {
    const Control& mark = *item.design;
    const Item* marked = ItemNamed(mark.markOver->control);
    if (marked == nullptr) {
        return;
    }
    const std::wstring digits = Widen(marked->design->text);
    if (digits.empty()) {
        return;
    }
    const auto character = static_cast<std::size_t>(
        std::clamp(mark.markOver->character, 0, static_cast<int>(digits.size()) - 1));
    HDC dc = ::GetDC(item.window);
    HGDIOBJ before =
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(marked->window, WM_GETFONT, 0, 0)));
    const int centre2 = (2 * (marked->left + TextWidth(dc, digits.substr(0, character)))) +
                        TextWidth(dc, digits.substr(character, 1));
    ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(item.window, WM_GETFONT, 0, 0)));
    // One pixel to spare on the right, so that rounding never wraps or clips the mark.
    const int width = TextWidth(dc, Widen(mark.text)) + 1;
    ::SelectObject(dc, before);
    ::ReleaseDC(item.window, dc);
    Place(item, (centre2 - width + 1) / 2, m_scale.Pixels(mark.rect.top), width,
          m_scale.Pixels(mark.rect.height));
}

void BuiltWindow::ShowDesignedPicture(Item& item) {
    const Control& control = *item.design;
    constexpr int Whole = 1 << 16;
    if (control.autoSize) {
        // The box takes the size of its picture, border included.
        const BmpCorner corner = AtScale(DesignedCorner(control.picture, Whole, Whole), m_scale);
        if (corner.pixels.empty()) {
            return;
        }
        RECT outer{0, 0, corner.width, corner.height};
        ::AdjustWindowRectEx(&outer, WS_CHILD, FALSE, control.sunken ? WS_EX_CLIENTEDGE : 0);
        item.picture = BoxBitmap(corner, corner.width, corner.height, 0);
        ::SendMessageW(item.window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(item.picture.get()));
        Place(item, item.left, item.top, outer.right - outer.left, outer.bottom - outer.top);
        return;
    }
    // The picture's corner that the box shows at the design's size, drawn at the window's.
    const auto [boxWidth, boxHeight] = PictureArea(control.name);
    const BmpCorner corner =
        DesignedCorner(control.picture, m_scale.Unscale(boxWidth), m_scale.Unscale(boxHeight));
    SetPicture(control.name,
               BoxBitmap(AtScale(corner, m_scale), boxWidth, boxHeight, PictureBackground(control.name)));
}

void BuiltWindow::SetOrigin(int x, int y) {
    if (x == m_originX && y == m_originY) {
        return;
    }
    m_originX = x;
    m_originY = y;
    HDWP moves = ::BeginDeferWindowPos(static_cast<int>(m_items.size()));
    for (const Item& item : m_items) {
        if (moves != nullptr) {
            moves = ::DeferWindowPos(moves, item.window, nullptr, item.left - x, item.top - y, 0, 0,
                                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (moves != nullptr) {
        ::EndDeferWindowPos(moves);
    }
    ::InvalidateRect(m_window, nullptr, TRUE);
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
    for (const MadeFont& made : m_fonts) {
        if (made.font == font && made.scale == m_scale) {
            return made.handle.get();
        }
    }
    const int height = -m_scale.FontHeight(font.points);
    OwnedFont made(::CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic ? TRUE : FALSE,
                                 font.underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                 FaceFor(font, m_design).c_str()));
    HFONT handle = made.get();
    m_fonts.push_back({font, m_scale, std::move(made)});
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
