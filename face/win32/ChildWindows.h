// SPDX-License-Identifier: MIT
#pragma once

// The frame's child windows: each built from its design by one BuiltWindow, all
// kinds served by one window procedure that reaches the window's ChildWindow
// through GWLP_USERDATA. A child never decides what a control does: it tells
// its host which control of its design was activated, and the host runs the
// design's command. Nor does it close itself: it asks its host, which closes it
// once the child's own handlers have returned.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "face/win32/WindowBuilder.h"
#include "face/win32/WindowClass.h"
#include "forms/Forms.h"

class AccessibleAnnotations;
class BuiltWindow;
class LampSource;
class Module1;
struct HWND__;
struct tagMSG;

// What a child window reports to the frame that holds it.
class ChildHost {
public:
    virtual ~ChildHost() = default;
    // A control was activated (a click, Enter, Escape, Space): its index in the child's design.
    virtual void ControlActivated(ChildKind kind, std::size_t control) = 0;
    // The child came to the front.
    virtual void ChildActivated(ChildKind kind) = 0;
    // The window system asks to close the child (its close box, Ctrl+F4).
    virtual void CloseRequested(ChildKind kind) = 0;
    // The user minimized the child.
    virtual void ChildMinimized(ChildKind kind) = 0;
};

// What a child needs besides its design.
struct ChildContext {
    ChildHost& host;
    Module1& board;
    LampSource& lamps;
    AccessibleAnnotations& accessibility;
};

class ChildWindow : public WindowObject {
public:
    // The window classes of every kind of child.
    static void RegisterClasses();
    // The window of that kind, not yet created.
    static std::unique_ptr<ChildWindow> Make(ChildKind kind, const ChildContext& context);

    ChildWindow(ChildKind kind, const ChildContext& context);
    virtual ~ChildWindow();
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;
    ChildWindow(ChildWindow&&) = delete;
    ChildWindow& operator=(ChildWindow&&) = delete;

    // Creates the window in the frame's MDI client, shown, its design drawn at the scale; false if
    // the window system refused.
    bool Create(HWND__* client, DisplayScale scale);
    // Draws the design at another DPI or zoom: the controls, and a dialog's own size.
    void SetScale(DisplayScale scale);
    // The window exists and shows its controls: what it shows at open. The user cannot act yet.
    virtual void Load();
    // The command of one of its controls has run.
    virtual void CommandRan(const Command& command);
    // Keys the window handles before the dialog keys; true when handled.
    virtual bool TranslateKeys(tagMSG& message);
    // Gives the focus to the control that had it last, or to the first in tab order.
    void FocusControl();
    // Scrolls the control that has the keyboard focus into view, if it is one of this window's.
    void ShowFocus();

    [[nodiscard]] HWND__* Window() const override { return m_window; }
    [[nodiscard]] const BuiltWindow& Built() const { return *m_built; }
    [[nodiscard]] BuiltWindow& Built() { return *m_built; }
    [[nodiscard]] ChildKind Kind() const { return m_kind; }

    std::intptr_t HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    void Created(HWND__* window) override;

protected:
    [[nodiscard]] const ChildContext& Context() const { return m_context; }
    // The controls stand at a new scale: what the window shows beside its design follows.
    virtual void ScaleChanged();

private:
    // Scroll bars where the window is smaller than its content, none where it is not.
    void UpdateScrollBars();
    void FitDialog();
    void ScrollTo(int x, int y);
    // A scroll bar moved by the user (WM_HSCROLL, WM_VSCROLL).
    void Scrolled(int bar, int request);

    ChildKind m_kind;
    ChildContext m_context;
    HWND__* m_window = nullptr;
    HWND__* m_lastFocus = nullptr;
    DisplayScale m_scale;
    bool m_updatingScrollBars = false;
    WheelSteps m_wheel;
    std::unique_ptr<BuiltWindow> m_built;
};
