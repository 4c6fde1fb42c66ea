// SPDX-License-Identifier: MIT
#include "face/win32/FrameWindow.h"

#include <algorithm>
#include <string>

#include <windows.h>

#include <commctrl.h>

#include "face/win32/Dpi.h"
#include "face/win32/MenuIds.h"
#include "face/win32/Menus.h"
#include "face/win32/WindowBuilder.h"
#include "face/win32/WindowClass.h"
#include "face/win32/ZoomKeys.h"
#include "platform/win32/Utf16.h"

namespace {

constexpr wchar_t FrameClass[] = L"TavolinFrame";

// Posted to the frame: the command of a child's control, run once the child's handler has
// returned (wParam: the child's kind, lParam: the control's index in its design).
constexpr UINT RunControlCommandMessage = WM_APP + 1;
// Posted to the frame: the window system asked to close a child (wParam: its kind).
constexpr UINT CloseChildMessage = WM_APP + 2;

std::size_t IndexOf(ChildKind kind) {
    return static_cast<std::size_t>(kind);
}

std::optional<ChildKind> KindOf(WPARAM value) {
    if (value >= AllChildKinds.size()) {
        return std::nullopt;
    }
    return AllChildKinds.at(value);
}

LRESULT CALLBACK ClientSubclassProc(HWND /*window*/, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR /*id*/, DWORD_PTR frame) {
    return reinterpret_cast<FrameWindow*>(frame)->HandleClientMessage(message, wParam, lParam);
}

} // namespace

FrameWindow::FrameWindow(Module1& board, const Services& services, LampSource& lamps,
                         AccessibleAnnotations& accessibility)
    : m_context{*this, board, lamps, accessibility}
    , m_rules(*this)
    , m_commands(board, m_rules, services) {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    RegisterWindowClass({FrameClass, WindowRole::Frame, COLOR_APPWORKSPACE});
    ChildWindow::RegisterClasses();

    const WindowDesign& design = FrameDesign();
    m_frameMenu = MenuOf(design, FrameMenuFirstId);
    for (const ChildKind kind : AllChildKinds) {
        if (FrameRules::HasOwnMenu(kind)) {
            m_childMenus.at(IndexOf(kind)) = MenuOf(DesignOf(kind), ChildMenuFirstId);
        }
    }
    m_dpi = DpiOf(nullptr);
    const DisplayScale scale = Scale();
    // The frame opens maximized, and is made so: the child its load opens is laid out once, at the
    // size it is shown in, not at the restored size first and again when maximized.
    const PixelRect placement = PlacementOf(design, scale);
    m_frame = ::CreateWindowExW(0, FrameClass, Widen(design.caption).c_str(),
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_MAXIMIZE, CW_USEDEFAULT,
                                CW_USEDEFAULT, placement.width, placement.height, nullptr, m_frameMenu.get(),
                                instance, static_cast<WindowObject*>(this));
    m_dpi = DpiOf(m_frame);
    CLIENTCREATESTRUCT client{};
    client.idFirstChild = 50000;
    RECT area{};
    ::GetClientRect(m_frame, &area);
    m_client = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                 WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | MDIS_ALLCHILDSTYLES, 0, 0,
                                 area.right, area.bottom, m_frame, nullptr, instance, &client);
    ::SetWindowSubclass(m_client, ClientSubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
    KeepRestoredSizeAtMinimum();
    m_rules.Do(FrameAction::Load);
}

// The children go before the frame, each window before its object: what a child
// made beside its controls (its tool tips) goes with it, not with the frame.
FrameWindow::~FrameWindow() {
    m_ended = true;
    for (auto& child : m_children) {
        if (child) {
            ::SendMessageW(m_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child->Window()), 0);
            child.reset();
        }
    }
    ::RemoveWindowSubclass(m_client, ClientSubclassProc, 0);
    ::SetMenu(m_frame, nullptr);
    ::DestroyWindow(m_frame);
}

// The restored size is the designed one, but at least the minimum, which the frame could not
// answer for while it was being made.
void FrameWindow::KeepRestoredSizeAtMinimum() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    ::GetWindowPlacement(m_frame, &placement);
    const auto [width, height] = MinimumSize();
    RECT& restored = placement.rcNormalPosition;
    restored.right = restored.left + std::max<LONG>(restored.right - restored.left, width);
    restored.bottom = restored.top + std::max<LONG>(restored.bottom - restored.top, height);
    placement.showCmd = SW_HIDE; // still maximized; ShowMaximized shows it
    ::SetWindowPlacement(m_frame, &placement);
}

void FrameWindow::ShowMaximized() {
    ::ShowWindow(m_frame, SW_SHOWMAXIMIZED);
    ::UpdateWindow(m_frame);
}

int FrameWindow::Run() {
    MSG message{};
    while (!m_ended) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            break;
        }
        if (!TranslateKeys(message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return 0;
}

bool FrameWindow::TranslateKeys(tagMSG& message) {
    if (m_ended) {
        return true;
    }
    if (TranslateZoom(message)) {
        return true;
    }
    if (::TranslateMDISysAccel(m_client, &message) != 0) {
        return true;
    }
    ChildWindow* child = ActiveChild();
    if (child == nullptr) {
        return false;
    }
    const bool handled = child->TranslateKeys(message) || ::IsDialogMessageW(child->Window(), &message) != 0;
    // A key may have moved the focus to a control out of view.
    if (handled && message.message == WM_KEYDOWN && ActiveChild() == child) {
        child->ShowFocus();
    }
    return handled;
}

ChildWindow* FrameWindow::ActiveChild() const {
    auto* active = reinterpret_cast<HWND>(::SendMessageW(m_client, WM_MDIGETACTIVE, 0, 0));
    const auto child = std::find_if(m_children.begin(), m_children.end(), [active](const auto& c) {
        return c && active != nullptr && c->Window() == active;
    });
    return child == m_children.end() ? nullptr : child->get();
}

bool FrameWindow::TranslateZoom(const tagMSG& message) {
    const ZoomRequest request = ZoomAsked(message, m_zoom, m_wheel);
    if (request.zoom) {
        SetZoom(*request.zoom);
    }
    return request.zoomKey;
}

void FrameWindow::SetZoom(Zoom zoom) {
    m_zoom = zoom;
    for (const auto& child : m_children) {
        if (child) {
            child->SetScale(Scale());
            KeepRoomFor(*child);
        }
    }
}

void FrameWindow::SetDpi(int dpi) {
    m_dpi = dpi;
    SetZoom(m_zoom);
}

std::pair<int, int> FrameWindow::MinimumSize() const {
    const PixelSize room =
        m_boardRoom && m_boardRoom->first == m_dpi
            ? m_boardRoom->second
            : LayOut(DesignOf(ChildKind::Board), {m_dpi, Zoom()}, {}).frameMinimum.value_or(PixelSize{});
    // The board's room inside the client area's sunken edge, the menu bar and the frame's edges.
    RECT outer{0, 0, room.width + (2 * ::GetSystemMetrics(SM_CXEDGE)),
               room.height + (2 * ::GetSystemMetrics(SM_CYEDGE))};
    ::AdjustWindowRectEx(&outer, static_cast<DWORD>(::GetWindowLongPtrW(m_frame, GWL_STYLE)), TRUE,
                         static_cast<DWORD>(::GetWindowLongPtrW(m_frame, GWL_EXSTYLE)));
    MONITORINFO screen{};
    screen.cbSize = sizeof(screen);
    ::GetMonitorInfoW(::MonitorFromWindow(m_frame, MONITOR_DEFAULTTONEAREST), &screen);
    return {std::min(outer.right - outer.left, screen.rcWork.right - screen.rcWork.left),
            std::min(outer.bottom - outer.top, screen.rcWork.bottom - screen.rcWork.top)};
}

HWND__* FrameWindow::Child(ChildKind kind) const {
    const auto& child = m_children.at(IndexOf(kind));
    return child ? child->Window() : nullptr;
}

HWND__* FrameWindow::ControlOf(ChildKind kind, std::size_t control) const {
    const auto& child = m_children.at(IndexOf(kind));
    return child ? child->Built().WindowAt(control) : nullptr;
}

void FrameWindow::OpenChild(ChildKind kind) {
    auto& child = m_children.at(IndexOf(kind));
    child = ChildWindow::Make(kind, m_context);
    if (!child->Create(m_client, Scale())) {
        child.reset();
        return;
    }
    child->Load();
    child->FocusControl();
    KeepRoomFor(*child);
}

void FrameWindow::KeepRoomFor(const ChildWindow& child) {
    if (const std::optional<PixelSize>& room = child.Built().FrameMinimum()) {
        m_boardRoom = {m_dpi, *room};
    }
}

void FrameWindow::CloseChild(ChildKind kind) {
    auto& child = m_children.at(IndexOf(kind));
    if (!child) {
        return;
    }
    ::SendMessageW(m_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child->Window()), 0);
    child.reset();
    RefreshCaption();
}

void FrameWindow::RefreshCaption() {
    // DefFrameProc adds the caption of a maximized child in front to the frame's own.
    ::SetWindowTextW(m_frame, Widen(FrameDesign().caption).c_str());
}

void FrameWindow::ActivateChild(ChildKind kind) {
    auto& child = m_children.at(IndexOf(kind));
    if (!child) {
        return;
    }
    ::SendMessageW(m_client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->Window()), 0);
    child->FocusControl();
    RefreshCaption();
}

void FrameWindow::ShowMenuOf(std::optional<ChildKind> owner) {
    HMENU menu = owner && m_childMenus.at(IndexOf(*owner)) ? m_childMenus.at(IndexOf(*owner)).get()
                                                           : m_frameMenu.get();
    ::SendMessageW(m_client, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu), 0);
    ::DrawMenuBar(m_frame);
}

void FrameWindow::EndProgram() {
    m_ended = true;
    ::PostQuitMessage(0);
}

void FrameWindow::ControlActivated(ChildKind kind, std::size_t control) {
    if (m_ended) {
        return;
    }
    const auto& child = m_children.at(IndexOf(kind));
    if (!child) {
        return;
    }
    if (child->Built().Design().controls.at(control).command.RunsAfterEvent()) {
        ::PostMessageW(m_frame, RunControlCommandMessage, IndexOf(kind), static_cast<LPARAM>(control));
    } else {
        RunControlCommand(kind, control);
    }
}

void FrameWindow::RunControlCommand(ChildKind kind, std::size_t control) {
    // A command of a child that has gone meanwhile is no longer the user's.
    const auto& child = m_children.at(IndexOf(kind));
    if (m_ended || !child || control >= child->Built().Design().controls.size()) {
        return;
    }
    const ChildWindow* giver = child.get();
    const Command& command = child->Built().Design().controls[control].command;
    m_commands.Run(command);
    // The command may have closed the child that gave it.
    if (child.get() == giver && !m_ended) {
        child->CommandRan(command);
    }
}

void FrameWindow::ChildActivated(ChildKind kind) {
    // A child that the window system brings forward as the one in front is minimized is
    // not the user's choice: the rules choose, once it is down (ChildMinimized).
    const std::optional<ChildKind> front = m_rules.Active();
    if (m_ended || (front && *front != kind && ::IsIconic(Child(*front)) != 0)) {
        return;
    }
    m_rules.ActivatedByUser(kind);
}

void FrameWindow::CloseRequested(ChildKind kind) {
    ::PostMessageW(m_frame, CloseChildMessage, IndexOf(kind), 0);
}

void FrameWindow::ChildMinimized(ChildKind kind) {
    if (!m_ended) {
        m_rules.MinimizedByUser(kind);
    }
}

bool FrameWindow::HoldWhileMenuTracked(HWND__* window, unsigned message, std::uintptr_t wParam,
                                       std::intptr_t lParam) {
    if (!m_menuTracked) {
        return false;
    }
    m_heldForMenu.push_back({window, message, wParam, lParam});
    ::EndMenu();
    return true;
}

std::intptr_t FrameWindow::HandleClientMessage(unsigned message, std::uintptr_t wParam,
                                               std::intptr_t lParam) {
    // Another program may bring a child forward while the user has a menu open: the window
    // system would take the maximized child's menu out of the menu bar under the open menu.
    if ((message == WM_MDIACTIVATE || message == WM_MDINEXT) &&
        HoldWhileMenuTracked(m_client, message, wParam, lParam)) {
        return 0;
    }
    return ::DefSubclassProc(m_client, message, wParam, lParam);
}

std::intptr_t FrameWindow::HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
    case WM_COMMAND:
        if (lParam == 0) {
            // A menu's command comes from the queue once its menu has closed, never from inside a
            // child's handler: it runs at once, even one that closes a child. One from another
            // program may come while a menu is open.
            if (const MenuItem* item = MenuItemOf(LOWORD(wParam), m_rules.MenuOwner())) {
                if (!m_ended && !HoldWhileMenuTracked(m_frame, message, wParam, lParam)) {
                    m_commands.Run(item->command);
                }
                return 0;
            }
        }
        break;
    case RunControlCommandMessage:
        if (const std::optional<ChildKind> kind = KindOf(wParam);
            kind && !HoldWhileMenuTracked(m_frame, message, wParam, lParam)) {
            RunControlCommand(*kind, static_cast<std::size_t>(lParam));
        }
        return 0;
    case CloseChildMessage:
        if (const std::optional<ChildKind> kind = KindOf(wParam);
            kind && !m_ended && !HoldWhileMenuTracked(m_frame, message, wParam, lParam)) {
            m_rules.CloseByUser(*kind);
        }
        return 0;
    case WM_CLOSE:
        // The frame's close box ends the program, as Exit does.
        if (!HoldWhileMenuTracked(m_frame, message, wParam, lParam)) {
            m_rules.Do(FrameAction::Exit);
        }
        return 0;
    case WM_ENTERMENULOOP:
        m_menuTracked = true;
        break;
    case WM_EXITMENULOOP:
        m_menuTracked = false;
        for (const HeldMessage& held : std::exchange(m_heldForMenu, {})) {
            ::PostMessageW(held.window, held.message, held.wParam, held.lParam);
        }
        break;
    case WM_DPICHANGED: {
        SetDpi(HIWORD(wParam));
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        ::SetWindowPos(m_frame, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        const auto [width, height] = MinimumSize();
        limits->ptMinTrackSize = {width, height};
        return 0;
    }
    default:
        break;
    }
    return ::DefFrameProcW(m_frame, m_client, message, wParam, lParam);
}
