// SPDX-License-Identifier: MIT
#include "forms/FrameRules.h"

#include <algorithm>

// Decides which child windows are open, which one is in front and whose menu shows, and gives the
// face the orders that bring this about. m_stack holds the open children from back to front, so
// its last entry is the active one. Each event changes the stack first, and Settle then tells the
// face only what differs from m_shownActive and m_menuOwner. While orders run, m_driving makes the
// rules ignore activations and minimizing that the face reports back.
FrameRules::FrameRules(FrameFace& face)
    : m_face(face) {}

namespace {

// Marks the rules as driving the face for as long as it lives, also when the face throws.
class Driving {
public:
    explicit Driving(bool& flag)
        : m_flag(flag) {
        m_flag = true;
    }
    ~Driving() { m_flag = false; }
    Driving(const Driving&) = delete;
    Driving& operator=(const Driving&) = delete;
    Driving(Driving&&) = delete;
    Driving& operator=(Driving&&) = delete;

private:
    bool& m_flag;
};

} // namespace

// Of the current designs only the help window has a menu; for the others the owner is nullopt.
bool FrameRules::HasOwnMenu(ChildKind kind) {
    return !DesignOf(kind).menu.empty();
}

bool FrameRules::UserCanClose(ChildKind kind) {
    return DesignOf(kind).style == WindowStyle::MaximizedWithControlBox;
}

bool FrameRules::IsOpen(ChildKind kind) const {
    return std::find(m_stack.begin(), m_stack.end(), kind) != m_stack.end();
}

std::optional<ChildKind> FrameRules::Active() const {
    if (m_stack.empty()) {
        return std::nullopt;
    }
    return m_stack.back();
}

void FrameRules::Do(FrameAction action) {
    if (m_ended) {
        return;
    }
    const Driving driving(m_driving);
    switch (action) {
    case FrameAction::Load:
        Open(ChildKind::Welcome);
        break;
    case FrameAction::Start:
        Open(ChildKind::Board);
        break;
    case FrameAction::Help:
        Open(ChildKind::Help);
        break;
    case FrameAction::About:
        Close(ChildKind::Board);
        if (!IsOpen(ChildKind::About)) {
            // The about window's load closes the welcome window.
            Close(ChildKind::Welcome);
            Open(ChildKind::About);
        }
        break;
    case FrameAction::AboutOk:
        Close(ChildKind::About);
        Open(ChildKind::Welcome);
        break;
    case FrameAction::HelpExit:
        Close(ChildKind::Help);
        break;
    case FrameAction::Exit:
        // Set before the face is called, so events it reports while ending are ignored.
        m_ended = true;
        m_face.EndProgram();
        return;
    }
    Settle();
}

bool FrameRules::CloseByUser(ChildKind kind) {
    if (m_ended || !IsOpen(kind) || !UserCanClose(kind)) {
        return false;
    }
    const Driving driving(m_driving);
    Close(kind);
    Settle();
    return true;
}

void FrameRules::ActivatedByUser(ChildKind kind) {
    // Activations that the face reports while it carries out the rules' own
    // orders are echoes of those orders, not the user's.
    if (m_driving || m_ended || !IsOpen(kind)) {
        return;
    }
    m_stack.erase(std::find(m_stack.begin(), m_stack.end(), kind));
    m_stack.push_back(kind);
    // The window is in front already, so recording it keeps Settle from ordering the activation
    // again; only the menu may change.
    m_shownActive = kind;
    const Driving driving(m_driving);
    Settle();
}

void FrameRules::MinimizedByUser(ChildKind kind) {
    if (m_driving || m_ended || m_stack.size() < 2 || Active() != kind) {
        return;
    }
    // Unlike a click, the window system has not brought the next child forward: the face is told to.
    std::rotate(m_stack.end() - 2, m_stack.end() - 1, m_stack.end());
    const Driving driving(m_driving);
    Settle();
}

void FrameRules::Open(ChildKind kind) {
    // A child already open stays where it is in the stack; it is not brought forward.
    if (IsOpen(kind)) {
        return;
    }
    m_stack.push_back(kind);
    m_face.OpenChild(kind);
}

void FrameRules::Close(ChildKind kind) {
    const auto found = std::find(m_stack.begin(), m_stack.end(), kind);
    if (found == m_stack.end()) {
        return;
    }
    m_stack.erase(found);
    // Forgotten so that the same child, opened again, is activated anew.
    if (m_shownActive == kind) {
        m_shownActive.reset();
    }
    m_face.CloseChild(kind);
}

void FrameRules::Settle() {
    const std::optional<ChildKind> front = Active();
    if (front && front != m_shownActive) {
        m_shownActive = front;
        m_face.ActivateChild(*front);
    }
    std::optional<ChildKind> owner;
    if (front && HasOwnMenu(*front)) {
        owner = front;
    }
    if (owner != m_menuOwner) {
        m_menuOwner = owner;
        m_face.ShowMenuOf(owner);
    }
}
