// SPDX-License-Identifier: MIT
#include "face/win32/ChildWindows.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <windows.h>

#include "face/win32/Accessibility.h"
#include "face/win32/BoardWindow.h"
#include "face/win32/ScrollBars.h"
#include "face/win32/WindowBuilder.h"
#include "platform/win32/Utf16.h"

namespace {

// The window class of each kind of child.
struct ChildClass {
    ChildKind kind;
    const wchar_t* name;
};
// Both the registration and the lookup by kind read this table, so a new kind of child needs a row
// here before its window can be created.
constexpr std::array<ChildClass, 4> ChildClasses{{{ChildKind::Welcome, L"TavolinWelcome"},
                                                  {ChildKind::Board, L"TavolinBoard"},
                                                  {ChildKind::Help, L"TavolinHelp"},
                                                  {ChildKind::About, L"TavolinAbout"}}};

const wchar_t* ClassNameOf(ChildKind kind) {
    for (const ChildClass& entry : ChildClasses) {
        if (entry.kind == kind) {
            return entry.name;
        }
    }
    return nullptr;
}

// The pixels a notch of the wheel scrolls a window showing height pixels: as many steps as the
// user's setting gives lines, or a page.
int WheelScroll(int step, int height) {
    // The value stays at 3 if the system does not give the setting. With a step of 20 pixels, 3
    // lines make 60 pixels a notch. The page setting is a special value and not a count, so it has
    // to be told apart before the multiplication.
    UINT lines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return lines == WHEEL_PAGESCROLL ? height : static_cast<int>(lines) * step;
}

DWORD StyleOf(WindowStyle style) {
    // Every child scrolls what does not fit.
    constexpr DWORD Scrolled = WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN;
    switch (style) {
    case WindowStyle::MaximizedNoControlBox:
        // Without WS_SYSMENU the caption has neither a system menu nor a close box;
        // WS_OVERLAPPEDWINDOW below brings both.
        return WS_CAPTION | WS_MAXIMIZE | Scrolled;
    case WindowStyle::MaximizedWithControlBox:
        return WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | Scrolled;
    case WindowStyle::FixedDialog:
        return WS_CAPTION | Scrolled;
    }
    return WS_CAPTION;
}

} // namespace

// Has to run before the first Create, which names one of these classes.
void ChildWindow::RegisterClasses() {
    for (const ChildClass& entry : ChildClasses) {
        RegisterWindowClass({entry.name, WindowRole::MdiChild});
    }
}

// Only the board has behaviour of its own; the other kinds are the base class with a different
// design.
std::unique_ptr<ChildWindow> ChildWindow::Make(ChildKind kind, const ChildContext& context) {
    if (kind == ChildKind::Board) {
        return MakeBoardWindow(context);
    }
    return std::make_unique<ChildWindow>(kind, context);
}

ChildWindow::ChildWindow(ChildKind kind, const ChildContext& context)
    : m_kind(kind)
    , m_context(context) {}

ChildWindow::~ChildWindow() = default;

// A fixed dialog gets the place and size of its design, while the other styles leave both to the
// window system. Success is judged by m_window, which Created sets, and not by the handle that
// CreateMDIWindowW returns.
bool ChildWindow::Create(HWND__* client, DisplayScale scale) {
    // Set before the window is made, because Created builds the controls at this scale.
    m_scale = scale;
    const WindowDesign& design = DesignOf(m_kind);
    const bool fixed = design.style == WindowStyle::FixedDialog;
    const PixelRect placement = PlacementOf(design, scale);
    ::CreateMDIWindowW(ClassNameOf(m_kind), Widen(design.caption).c_str(), StyleOf(design.style) | WS_VISIBLE,
                       fixed ? placement.left : CW_USEDEFAULT, fixed ? placement.top : CW_USEDEFAULT,
                       fixed ? placement.width : CW_USEDEFAULT, fixed ? placement.height : CW_USEDEFAULT,
                       client, ::GetModuleHandleW(nullptr),
                       reinterpret_cast<LPARAM>(static_cast<WindowObject*>(this)));
    if (m_window != nullptr) {
        FitDialog();
        UpdateScrollBars();
    }
    return m_window != nullptr;
}

// The window handle is stored before the controls are built, so for a time m_window is set while
// m_built is still null; the WM_SIZE case checks for that.
void ChildWindow::Created(HWND__* window) {
    m_window = window;
    m_built = std::make_unique<BuiltWindow>(window, DesignOf(m_kind), m_scale);
}

// The order matters: the controls are laid out first, so that the dialog's size, the pictures that
// ScaleChanged renews and the scroll ranges all follow from the new layout. The focused control is
// brought into view last, once the ranges it scrolls within are right.
void ChildWindow::SetScale(DisplayScale scale) {
    if (scale == m_scale || m_window == nullptr) {
        return;
    }
    m_scale = scale;
    m_built->Layout(scale);
    FitDialog();
    ScaleChanged();
    UpdateScrollBars();
    ShowFocus();
}

// Nothing to do for the plain windows; the board overrides it to measure and show its lamps again.
void ChildWindow::ScaleChanged() {}

// A dialog-like window is as large as designed, and larger by the room its texts take.
void ChildWindow::FitDialog() {
    if (DesignOf(m_kind).style == WindowStyle::FixedDialog) {
        // Adjusting an empty rectangle leaves just the frame around it. With left -3, top -26,
        // right 3 and bottom 3, for example, the chrome is 6 wide and 29 high.
        RECT chrome{0, 0, 0, 0};
        ::AdjustWindowRectEx(&chrome, static_cast<DWORD>(::GetWindowLongPtrW(m_window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(::GetWindowLongPtrW(m_window, GWL_EXSTYLE)));
        const PixelSize outer =
            OuterSizeHolding(m_built->LaidOut(), {chrome.right - chrome.left, chrome.bottom - chrome.top});
        ::SetWindowPos(m_window, nullptr, 0, 0, outer.width, outer.height,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Showing or hiding a bar changes the client area, which sends WM_SIZE and leads back here before
// SetScrollBars has returned. The flag makes that inner call do nothing.
void ChildWindow::UpdateScrollBars() {
    if (m_updatingScrollBars) {
        return;
    }
    m_updatingScrollBars = true;
    SetScrollBars(m_window, m_built->ContentSize(), m_built->Origin());
    m_updatingScrollBars = false;
    // The window system keeps each bar's position within its new range.
    ScrollTo(::GetScrollPos(m_window, SB_HORZ), ::GetScrollPos(m_window, SB_VERT));
}

void ChildWindow::ScrollTo(int x, int y) {
    ::SetScrollPos(m_window, SB_HORZ, x, TRUE);
    ::SetScrollPos(m_window, SB_VERT, y, TRUE);
    // The positions are read back because the window system holds them within the range: a request
    // for -20 becomes 0. The content is therefore never moved further than the bars show, and
    // callers may pass values outside the range.
    m_built->SetOrigin(::GetScrollPos(m_window, SB_HORZ), ::GetScrollPos(m_window, SB_VERT));
}

void ChildWindow::Scrolled(int bar, int request) {
    const std::optional<int> position = ScrolledTo(m_window, bar, request, m_built->LaidOut().scrollStep);
    if (!position) {
        return;
    }
    const auto [x, y] = m_built->Origin();
    // Only the bar that was used moves; the other axis keeps its present origin.
    ScrollTo(bar == SB_HORZ ? *position : x, bar == SB_VERT ? *position : y);
}

void ChildWindow::ShowFocus() {
    HWND focus = ::GetFocus();
    // Only a direct child of this window counts, so a focus in another window or on this window
    // itself scrolls nothing.
    if (m_window == nullptr || focus == nullptr || ::GetParent(focus) != m_window) {
        return;
    }
    const Control* control = m_built->DesignOf(focus);
    if (control == nullptr) {
        return;
    }
    RECT area{};
    ::GetClientRect(m_window, &area);
    const WindowLayout& layout = m_built->LaidOut();
    const auto [x, y] = m_built->Origin();
    // The visible part is given as the scroll origin with the client area's size; a client
    // rectangle starts at 0, 0, so its right and bottom are the width and height.
    const PixelPoint to =
        ScrollShowing(layout.rects.at(m_built->IndexOf(*control)), {x, y, area.right, area.bottom},
                      layout.scrollExtent, layout.focusMargin);
    ScrollTo(to.x, to.y);
}

// What a screen reader hears of each control as designed; a link is announced as a link.
void ChildWindow::Load() {
    for (const Control& control : m_built->Design().controls) {
        if (control.kind == ControlKind::Link) {
            m_context.accessibility.SetLink(m_built->WindowOf(control), control.accessibleName);
        } else if (!control.accessibleName.empty()) {
            // A control without an accessible name is left alone, so that what the window system
            // itself tells of it stands. An empty name set here would replace that.
            m_context.accessibility.SetName(m_built->WindowOf(control), control.accessibleName);
        }
    }
}

void ChildWindow::CommandRan(const Command& /*command*/) {}

// False says that the key was not used here; the board returns true for the arrow keys it handles.
bool ChildWindow::TranslateKeys(tagMSG& /*message*/) {
    return false;
}

void ChildWindow::FocusControl() {
    // The control that had the focus when the window was last left comes first, if it is still a
    // child of this window, then the first tab stop. A window with neither takes the focus itself.
    HWND target = m_lastFocus != nullptr && ::IsChild(m_window, m_lastFocus) != 0 ? m_lastFocus
                                                                                  : m_built->FirstTabStop();
    ::SetFocus(target != nullptr ? target : m_window);
    ShowFocus();
}

// Cases that return have answered the message in full; those that break still need
// DefMDIChildProcW, which does the MDI work.
std::intptr_t ChildWindow::HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // The system takes the value returned as the brush for the control's background.
        return m_built->OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ERASEBKGND:
        m_built->PaintBackground(reinterpret_cast<HDC>(wParam));
        // Nonzero tells the system that the background has been erased, so that it does not erase
        // it again.
        return 1;
    case DM_GETDEFID: {
        // Enter presses the focused push button, or else the window's default button.
        HWND focus = ::GetFocus();
        const Control* focused = focus != nullptr ? m_built->DesignOf(focus) : nullptr;
        const Control* target = focused != nullptr && focused->kind == ControlKind::PushButton
                                    ? focused
                                    : m_built->Design().DefaultButton();
        return target != nullptr ? MAKELRESULT(m_built->IdOf(*target), DC_HASDEFID) : 0;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const WindowDesign& design = m_built->Design();
        // IDCANCEL and IDOK are what dialog keyboard handling sends for Escape and Enter, and they
        // stand for the design's own cancel and default buttons. Such messages carry 0 in the high
        // word, which equals BN_CLICKED, so they pass the check below like a real click.
        const Control* control = id == IDCANCEL ? design.CancelButton()
                                 : id == IDOK   ? design.DefaultButton()
                                                : m_built->DesignOfId(id);
        if (control != nullptr && HIWORD(wParam) == BN_CLICKED) {
            m_context.host.ControlActivated(m_kind, m_built->IndexOf(*control));
            return 0;
        }
        break;
    }
    case WM_MDIACTIVATE:
        // wParam is the child being left and lParam the one coming forward. The focus is
        // remembered on leaving, for FocusControl to restore; if it is not inside this window, the
        // earlier one is kept.
        if (reinterpret_cast<HWND>(wParam) == m_window) {
            HWND focus = ::GetFocus();
            if (focus != nullptr && ::IsChild(m_window, focus) != 0) {
                m_lastFocus = focus;
            }
        }
        if (reinterpret_cast<HWND>(lParam) == m_window) {
            m_context.host.ChildActivated(m_kind);
        }
        break;
    case WM_SETFOCUS: {
        // The default handling goes first, so that the focus set afterwards is the one that stays.
        const LRESULT result = ::DefMDIChildProcW(m_window, message, wParam, lParam);
        FocusControl();
        return result;
    }
    case WM_CLOSE:
        // The close box, Ctrl+F4: the host decides, and closes the window once this has returned.
        m_context.host.CloseRequested(m_kind);
        return 0;
    case WM_DESTROY:
        // Whatever was said of the controls goes with them.
        ::EnumChildWindows(
            m_window,
            [](HWND control, LPARAM accessibility) -> BOOL {
                reinterpret_cast<AccessibleAnnotations*>(accessibility)->Clear(control);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&m_context.accessibility));
        m_built->WindowGoing();
        break;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) {
            // The window system brings a child of its own choice forward first; then the rules
            // decide which one the user sees.
            const LRESULT result = ::DefMDIChildProcW(m_window, message, wParam, lParam);
            m_context.host.ChildMinimized(m_kind);
            return result;
        }
        // Sizes can arrive while the window is being created, before its controls exist.
        if (m_built) {
            UpdateScrollBars();
        }
        break;
    case WM_MOUSEWHEEL: {
        // With Ctrl the frame zooms; without, the wheel scrolls what does not fit, by the lines a
        // notch the system's setting gives.
        const int notches = m_wheel.Add(GET_WHEEL_DELTA_WPARAM(wParam));
        RECT area{};
        ::GetClientRect(m_window, &area);
        const auto [x, y] = m_built->Origin();
        // Turning the wheel away from the user counts as positive and moves up, hence the
        // subtraction. At y = 100, one notch of 60 pixels goes to 40; the next asks for -20, which
        // ScrollTo turns into 0.
        ScrollTo(x, y - (notches * WheelScroll(m_built->LaidOut().scrollStep, area.bottom)));
        return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Zero means the window's own bar; a scroll bar control would send its handle and is left
        // to the default handling.
        if (lParam == 0) {
            Scrolled(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        }
        break;
    default:
        break;
    }
    return ::DefMDIChildProcW(m_window, message, wParam, lParam);
}
