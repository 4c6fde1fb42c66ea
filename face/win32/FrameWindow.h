// SPDX-License-Identifier: MIT
#pragma once

// The Windows face of the program. FrameWindow is a real multiple-document frame
// (MDICLIENT, DefFrameProc, WM_MDISETMENU) that carries out what FrameRules
// decide; its children (ChildWindows.h) are each built from their design. What
// a control or a menu item does is the command its design gives, run by the
// frame's one CommandDispatcher: at once, or, for a frame action, from a message
// posted to the frame, once the handler of the child that gave it has returned,
// since the action may close that very child. Keyboard handling goes through
// TranslateKeys: the zoom keys, the MDI keys, the active child's own keys, then
// its dialog keys. Every child is drawn at the frame's DPI with the user's zoom on
// top (Ctrl+Plus, Ctrl+Minus, Ctrl+0, Ctrl with the wheel), and scrolls what does
// not fit; the frame never gets smaller than the board needs, nor than the screen.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "face/win32/ChildWindows.h"
#include "face/win32/Handles.h"
#include "face/win32/WindowClass.h"
#include "forms/FrameRules.h"
#include "forms/Layout.h"
#include "forms/Zoom.h"
#include "program/CommandDispatcher.h"

class AccessibleAnnotations;
class LampSource;
class Module1;
struct Services;
struct tagMSG;

class FrameWindow final : public FrameFace, private ChildHost, private WindowObject {
public:
    // Creates the frame, hidden, and runs its load: the welcome window opens.
    FrameWindow(Module1& board, const Services& services, LampSource& lamps,
                AccessibleAnnotations& accessibility);
    ~FrameWindow() override;
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;
    FrameWindow(FrameWindow&&) = delete;
    FrameWindow& operator=(FrameWindow&&) = delete;

    void ShowMaximized();
    // The message loop, until the program ends; returns the program's exit code.
    int Run();
    // The keyboard handling of the frame and its active child for one message
    // from the queue; true when it was handled and must not be dispatched.
    bool TranslateKeys(tagMSG& message);

    [[nodiscard]] HWND__* Handle() const { return m_frame; }
    [[nodiscard]] HWND__* Client() const { return m_client; }
    // The child's window, or null when it is closed.
    [[nodiscard]] HWND__* Child(ChildKind kind) const;
    // The window of a control of the child, by its place among the design's controls; null when the child is
    // closed.
    [[nodiscard]] HWND__* ControlOf(ChildKind kind, std::size_t control) const;
    [[nodiscard]] const FrameRules& Rules() const { return m_rules; }
    [[nodiscard]] DisplayScale Scale() const { return {m_dpi, m_zoom}; }
    // Draws every child at this zoom, and those opened later.
    void SetZoom(Zoom zoom);
    // The frame's smallest outer size: room for the whole board at the zoom of 100 %, within
    // the screen's work area.
    [[nodiscard]] std::pair<int, int> MinimumSize() const;

    // FrameFace
    void OpenChild(ChildKind kind) override;
    void CloseChild(ChildKind kind) override;
    void ActivateChild(ChildKind kind) override;
    void ShowMenuOf(std::optional<ChildKind> owner) override;
    void EndProgram() override;

    // The frame's messages, once CreateWindow has returned it.
    std::intptr_t HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    // The MDI client's messages, before its own procedure; reached through its subclass.
    std::intptr_t HandleClientMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

private:
    [[nodiscard]] HWND__* Window() const override { return m_frame; }
    void KeepRestoredSizeAtMinimum();

    // ChildHost
    void ControlActivated(ChildKind kind, std::size_t control) override;
    void ChildActivated(ChildKind kind) override;
    void CloseRequested(ChildKind kind) override;
    void ChildMinimized(ChildKind kind) override;

    void RunControlCommand(ChildKind kind, std::size_t control);
    void RefreshCaption();
    [[nodiscard]] ChildWindow* ActiveChild() const;
    // The zoom keys and Ctrl with the wheel; true when the message was one.
    bool TranslateZoom(const tagMSG& message);
    void SetDpi(int dpi);
    // Takes the room a child's layout asks of the frame, if it asks any.
    void KeepRoomFor(const ChildWindow& child);
    // While a menu of the frame is tracked, the window system's menu loop holds on to the menu bar
    // and the open menu: what would open, close or bring forward a child or change the menu bar
    // then waits. The menu is ended and the message delivered again once its loop has ended.
    // True when the message was kept for then.
    bool HoldWhileMenuTracked(HWND__* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    struct HeldMessage {
        HWND__* window;
        unsigned message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };

    ChildContext m_context;
    FrameRules m_rules;
    CommandDispatcher m_commands;
    HWND__* m_frame = nullptr;
    HWND__* m_client = nullptr;
    OwnedMenu m_frameMenu;
    std::array<OwnedMenu, AllChildKinds.size()> m_childMenus;
    std::array<std::unique_ptr<ChildWindow>, AllChildKinds.size()> m_children;
    int m_dpi = 96;
    // The room the board's own layout asks of the frame, and at which DPI; until the board is laid
    // out at the frame's DPI, the room its design takes, which needs no fonts made at start-up.
    std::optional<std::pair<int, PixelSize>> m_boardRoom;
    Zoom m_zoom;
    WheelSteps m_wheel;
    bool m_menuTracked = false;
    std::vector<HeldMessage> m_heldForMenu;
    bool m_ended = false;
};
