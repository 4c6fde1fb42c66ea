// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "forms/Forms.h"

// What the rules ask of a face. The face only carries these out: it builds a
// child from its design when told to open it, and destroys it when told to
// close it.
class FrameFace {
public:
    virtual ~FrameFace() = default;
    // Create the child from its design, run its load and show it on top of the others.
    virtual void OpenChild(ChildKind kind) = 0;
    // Destroy the child; whatever it showed is lost.
    virtual void CloseChild(ChildKind kind) = 0;
    // Bring the open child to the front and give it the keyboard focus.
    virtual void ActivateChild(ChildKind kind) = 0;
    // Show this child's own menu in the frame's menu bar, or the frame's menu for none.
    virtual void ShowMenuOf(std::optional<ChildKind> owner) = 0;
    // End the program at once: no window hears of anything further.
    virtual void EndProgram() = 0;
};

// The frame's navigation rules. Each kind of child is open at most once;
// opening an open child does nothing and does not bring it to the front;
// closing one brings the child that was in front before it back to the front.
// A child with its own menu shows that menu while it is in front. The rules
// keep the children's stacking order themselves, so that a face's own idea of
// the next window never decides what the user sees.
class FrameRules {
public:
    explicit FrameRules(FrameFace& face);

    void Do(FrameAction action);
    // The user closed a child through the window system (its close box, Ctrl+W,
    // Ctrl+F4): the same path as the child's own Exit. Only a child that has a
    // control box can be closed so; false means the face keeps it open.
    bool CloseByUser(ChildKind kind);
    // The user brought an open child to the front (a click, Ctrl+Tab, Ctrl+F6).
    void ActivatedByUser(ChildKind kind);
    // The user minimized a child. The one in front gives way, as a window system's
    // frame does: the child behind it comes to the front with its menu and the focus.
    void MinimizedByUser(ChildKind kind);

    [[nodiscard]] bool IsOpen(ChildKind kind) const;
    [[nodiscard]] std::optional<ChildKind> Active() const;
    // The open children, the one in front last.
    [[nodiscard]] const std::vector<ChildKind>& Stack() const { return m_stack; }
    // The child whose menu stands in the menu bar, or none for the frame's own.
    [[nodiscard]] std::optional<ChildKind> MenuOwner() const { return m_menuOwner; }
    [[nodiscard]] bool Ended() const { return m_ended; }

    static bool HasOwnMenu(ChildKind kind);
    static bool UserCanClose(ChildKind kind);

private:
    void Open(ChildKind kind);
    void Close(ChildKind kind);
    // Brings the child in front to the front in the face and puts its menu up,
    // once, after an action's opens and closes.
    void Settle();

    FrameFace& m_face;
    std::vector<ChildKind> m_stack;
    std::optional<ChildKind> m_shownActive;
    std::optional<ChildKind> m_menuOwner;
    bool m_driving = false;
    bool m_ended = false;
};
