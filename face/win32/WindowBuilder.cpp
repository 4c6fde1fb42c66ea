// SPDX-License-Identifier: MIT
#include "face/win32/WindowBuilder.h"

#include <algorithm>
#include <memory>

#include <windows.h>

#include <commctrl.h>

#include "face/win32/LinkControl.h"
#include "face/win32/Pictures.h"
#include "platform/win32/Utf16.h"

namespace {

// The fallback answers only for a colour of kind Default, which is how a control without a colour
// of its own gets the window's. System colours are asked for at each call, so a later call sees a
// changed colour scheme.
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

// The corner scaled from the design's pixels to the window's.
BmpCorner AtScale(const BmpCorner& corner, const DisplayScale& scale) {
    return ScaledCorner(corner, scale.Scale(corner.width), scale.Scale(corner.height));
}

} // namespace

// The design is kept by reference and must outlive this object. The order of the steps counts: the
// link class must be there before a link is created, Layout needs the controls' windows, and the
// tool tips are tied to those windows. m_scale already equals scale when Layout runs, so the first
// layout does not count as a rescaling.
BuiltWindow::BuiltWindow(HWND__* window, const WindowDesign& design, DisplayScale scale)
    : m_window(window)
    , m_design(design)
    , m_scale(scale)
    , m_fonts(design) {
    LinkControl::Register();
    CreateControls();
    Layout(scale);
    OrderTabStops();
    AddToolTips();
}

BuiltWindow::~BuiltWindow() = default;

void BuiltWindow::WindowGoing() {
    if (m_toolTips != nullptr) {
        ::DestroyWindow(m_toolTips);
        // With the handle cleared, a second call does nothing.
        m_toolTips = nullptr;
    }
}

void BuiltWindow::CreateControls() {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // Item i belongs to control i of the design. The ids, the layout's rectangles and the lookups
    // by index all rest on this. The size is set at once because the loop fills the items from the
    // back.
    m_items.resize(m_design.controls.size());
    // The design lists controls in drawing order, the last on top; the window
    // system draws the first created on top, so they are created from the last.
    for (std::size_t i = m_design.controls.size(); i-- > 0;) {
        const Control& control = m_design.controls[i];
        Item& item = m_items[i];
        item.design = &control;
        // The control at index 3 gets the number 1003; DesignOfId takes FirstId off again.
        item.id = FirstId + static_cast<int>(i);
        const wchar_t* windowClass = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        DWORD extended = 0;
        std::wstring text = Widen(control.text);
        switch (control.kind) {
        case ControlKind::Label:
            // SS_NOPREFIX shows an ampersand in the text as it is, instead of underlining the
            // letter after it.
            style |= SS_NOPREFIX | (control.alignment == Alignment::Centre  ? SS_CENTER
                                    : control.alignment == Alignment::Right ? SS_RIGHT
                                                                            : SS_LEFT);
            break;
        case ControlKind::PushButton:
            windowClass = L"BUTTON";
            style |= control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            break;
        case ControlKind::Picture:
            // SS_NOTIFY makes a STATIC report clicks to its parent. SS_CENTERIMAGE keeps the
            // control from resizing itself to its bitmap; an auto-sized box goes without it,
            // because it is meant to take the picture's size.
            style |= SS_BITMAP | SS_NOTIFY | (control.autoSize ? 0 : SS_CENTERIMAGE);
            extended = control.sunken ? WS_EX_CLIENTEDGE : 0;
            text.clear();
            break;
        case ControlKind::Link:
            windowClass = LinkControl::ClassName;
            item.link = std::make_unique<LinkControl>();
            break;
        case ControlKind::Line:
            // A line is a STATIC without text: OnControlColour gives it a brush of its own colour,
            // which fills it.
            text.clear();
            break;
        }
        if (control.tabIndex >= 0) {
            style |= WS_TABSTOP;
        }
        // The controls start with no size, and Layout places them. For a child window the menu
        // parameter carries its number. The link is cast to WindowObject* before it becomes a void
        // pointer, since the window procedure in WindowClass.cpp reads it back as that type; for
        // the other kinds it is null.
        item.window = ::CreateWindowExW(extended, windowClass, text.c_str(), style, 0, 0, 0, 0, m_window,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance,
                                        static_cast<WindowObject*>(item.link.get()));
    }
}

void BuiltWindow::Layout(DisplayScale scale) {
    // Compared before m_scale is overwritten; afterwards the two would always be equal.
    const bool rescaled = scale != m_scale;
    m_scale = scale;
    for (Item& item : m_items) {
        if (item.design->kind != ControlKind::Line) {
            HFONT font = m_fonts.FontFor(item.design->font.value_or(m_design.font), scale);
            ::SendMessageW(item.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
    }
    TextMeasure measure = m_fonts.Measure();
    // Lets the layout ask for a picture's size. With edges 2 pixels thick, a sunken box round a
    // picture of 100 x 50 pixels comes to 104 x 54.
    measure.picture = [this](const Control& control, const DisplayScale& at) {
        const BmpCorner& whole = WholePicture(control.picture);
        if (whole.pixels.empty()) {
            return PixelSize{};
        }
        // The picture at the scale, with the box's border.
        RECT outer{0, 0, at.Scale(whole.width), at.Scale(whole.height)};
        ::AdjustWindowRectEx(&outer, WS_CHILD, FALSE, control.sunken ? WS_EX_CLIENTEDGE : 0);
        return PixelSize{static_cast<int>(outer.right - outer.left),
                         static_cast<int>(outer.bottom - outer.top)};
    };
    m_layout = LayOut(m_design, scale, measure);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        Item& item = m_items[i];
        const Control& control = *item.design;
        // The box must have its new size before its picture is made, because ShowDesignedPicture
        // reads the size from the window. A layout at an unchanged scale leaves a picture already
        // shown alone.
        Place(item, m_layout.rects[i]);
        if (control.kind == ControlKind::Picture && control.picture != Picture::None &&
            (rescaled || !item.picture)) {
            // The built-in picture at open and at each new scale; a window that shows another
            // picture in the box shows it again at the new scale.
            ShowDesignedPicture(item);
        }
    }
    // Only now has each control with text been given its font at the new scale, so none still
    // draws with a font of an earlier one.
    m_fonts.KeepOnly(scale);
}

// The item keeps its place in the unscrolled content, and only the window is shifted by the
// origin: left 300 with an origin of 120 puts the window at 180. SetOrigin can thus scroll without
// a new layout.
void BuiltWindow::Place(Item& item, const PixelRect& rect) const {
    item.left = rect.left;
    item.top = rect.top;
    ::SetWindowPos(item.window, nullptr, rect.left - m_originX, rect.top - m_originY, rect.width, rect.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void BuiltWindow::ShowDesignedPicture(Item& item) {
    const Control& control = *item.design;
    if (control.autoSize) {
        // The box has the size of its picture, border included.
        const BmpCorner corner = AtScale(WholePicture(control.picture), m_scale);
        if (corner.pixels.empty()) {
            return;
        }
        item.picture = BoxBitmap(corner, corner.width, corner.height, 0);
        ::SendMessageW(item.window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(item.picture.get()));
        // A new picture resizes the box to it: the border goes round it again.
        Place(item, m_layout.rects.at(IndexOf(control)));
        return;
    }
    // The picture's corner that the box shows at the design's size, drawn at the window's.
    const std::size_t index = IndexOf(control);
    // The box is measured in the window's pixels, the picture in the design's. At a scale of 1.5,
    // a box 150 pixels wide takes 100 pixels of the picture and draws them 150 wide.
    const auto [boxWidth, boxHeight] = PictureArea(index);
    const BmpCorner corner =
        DesignedCorner(control.picture, m_scale.Unscale(boxWidth), m_scale.Unscale(boxHeight));
    SetPicture(index, BoxBitmap(AtScale(corner, m_scale), boxWidth, boxHeight, PictureBackground(index)));
}

// The reference points into m_wholePictures and holds only until a call for another picture adds
// an entry, so use it at once. An empty result is kept too and not read again.
const BmpCorner& BuiltWindow::WholePicture(Picture picture) {
    const auto found = std::find_if(m_wholePictures.begin(), m_wholePictures.end(),
                                    [picture](const auto& read) { return read.first == picture; });
    if (found != m_wholePictures.end()) {
        return found->second;
    }
    // A limit of 65536 pixels each way, so that CornerOf cuts nothing off a bitmap up to that
    // size.
    constexpr int Whole = 1 << 16;
    return m_wholePictures.emplace_back(picture, DesignedCorner(picture, Whole, Whole)).second;
}

void BuiltWindow::SetOrigin(int x, int y) {
    // An unchanged origin returns early and spares the window a full repaint.
    if (x == m_originX && y == m_originY) {
        return;
    }
    m_originX = x;
    m_originY = y;
    // The moves are collected and made in one step, so the controls scroll together.
    // DeferWindowPos may return a new handle, which the next call must use, or null, after which
    // the batch must not be used again.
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
    // Each stop goes directly behind the one before it: stops A, B and C end up in that order at
    // the top, with the controls that are no tab stops after them.
    for (const Control* stop : m_design.TabOrder()) {
        HWND window = WindowOf(*stop);
        ::SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = window;
    }
}

void BuiltWindow::AddToolTips() {
    // Without a single tip no tool tip window is made, and m_toolTips stays null, which
    // WindowGoing allows for.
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
        // The structure takes a writable pointer, so the text stands in a local string that
        // outlasts the message.
        std::wstring text = Widen(item.design->toolTip);
        TOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        // TTF_IDISHWND says that uId is the control's window and not a number. TTF_SUBCLASS lets
        // the tool tip watch that window's mouse messages itself, so the window procedure need not
        // pass them on.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = m_window;
        tool.uId = reinterpret_cast<UINT_PTR>(item.window);
        tool.lpszText = text.data();
        ::SendMessageW(m_toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// Brushes are kept by the resolved colour, so two designs' colours that come to the same value
// share one. They stay until this object goes: the window system does not free a brush returned
// for a WM_CTLCOLOR message.
HBRUSH__* BuiltWindow::BrushFor(const Colour& colour) const {
    const COLORREF wanted = ToColorRef(colour, WindowBackground(m_design));
    for (const auto& [made, brush] : m_brushes) {
        if (made == wanted) {
            return brush.get();
        }
    }
    OwnedBrush brush(::CreateSolidBrush(wanted));
    // Taken before the move, which leaves the local owner empty.
    HBRUSH handle = brush.get();
    m_brushes.emplace_back(wanted, std::move(brush));
    return handle;
}

HWND__* BuiltWindow::WindowAt(std::size_t control) const {
    // An index past the last control throws std::out_of_range here, as in the other lookups that
    // use at.
    return m_items.at(control).window;
}

const Control* BuiltWindow::DesignOfId(int id) const {
    // With three controls the numbers 1000 to 1002 are found; 999 gives -1 and 1003 gives 3, and
    // both return null.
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
    return m_design.IndexOf(control);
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
    // A window that is not among the controls still gets the window's background, so it does not
    // stand out from it.
    if (design == nullptr) {
        ::SetBkColor(dc, WindowBackground(m_design));
        return reinterpret_cast<std::intptr_t>(BrushFor(Colour::Default()));
    }
    if (design->kind == ControlKind::Line) {
        return reinterpret_cast<std::intptr_t>(BrushFor(design->textColour));
    }
    ::SetTextColor(dc, ToColorRef(design->textColour, WindowTextColour(m_design)));
    ::SetBkColor(dc, ToColorRef(design->background, WindowBackground(m_design)));
    // The background colour set above paints behind the letters and this brush the rest of the
    // control. Both turn a default colour into the window's background, so they match.
    return reinterpret_cast<std::intptr_t>(BrushFor(design->background));
}

void BuiltWindow::PaintBackground(HDC__* dc) const {
    RECT area{};
    ::GetClientRect(m_window, &area);
    ::FillRect(dc, &area, BrushFor(Colour::Default()));
}

std::pair<int, int> BuiltWindow::PictureArea(std::size_t control) const {
    RECT area{};
    ::GetClientRect(m_items.at(control).window, &area);
    // The client area leaves out the sunken edge: a box 104 pixels wide with edges of 2 gives 100.
    return {area.right - area.left, area.bottom - area.top};
}

std::uint32_t BuiltWindow::PictureBackground(std::size_t control) const {
    const COLORREF colour = ToColorRef(m_items.at(control).design->background, WindowBackground(m_design));
    // A COLORREF has red in its lowest byte, the pixels have blue there. Red 10, green 20, blue 30
    // in hex is the COLORREF 0x00302010 and comes out as 0x00102030.
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16U) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8U) | GetBValue(colour);
}

void BuiltWindow::SetPicture(std::size_t control, OwnedBitmap bitmap) {
    Item& item = m_items.at(control);
    // An empty bitmap, as BoxBitmap returns on failure, leaves the picture shown before in place.
    if (!bitmap) {
        return;
    }
    ::SendMessageW(item.window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.get()));
    // The control already shows the new bitmap when this assignment frees the old one; the other
    // way round it would for a moment hold a freed handle.
    item.picture = std::move(bitmap);
}
