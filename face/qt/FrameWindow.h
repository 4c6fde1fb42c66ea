// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>

#include "forms/FrameRules.h"
#include "forms/Layout.h"
#include "forms/Zoom.h"
#include "program/CommandDispatcher.h"
#include "program/LampSource.h"

class Module1;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class ScrolledChild;
struct Services;

// The program's main window and the map of how the Qt face fits together.
//
// FrameWindow is a multiple-document frame: its menu bar (Start, Help, About, Exit)
// is the only way between the child windows, which live in its QMdiArea. What
// opens, closes and comes to the front is decided by FrameRules (forms/), which
// this frame serves as its FrameFace: it builds a child from its design when
// told to open it and destroys it when told to close it, and reports back what
// the user does through the window system (a child's close box, Ctrl+W, a click
// on another child). What a control or menu item does is the command its design
// gives it, run by one CommandDispatcher (program/); a command from a child that
// may close windows runs once the child's event is over. The board window
// (BoardWindow) shows the board module (Module1, owned by main for the whole run)
// through the BoardView operations; the outside world is reached only through
// Services. The classes are named by their role; each window's object name is
// its design's name (MDIForm, frmlights, frmHelp1, frmAbout, frmWelcome), by
// which tests and assistive tools find it.
class FrameWindow : public QMainWindow, private FrameFace {
    Q_OBJECT

public:
    FrameWindow(Module1& module, Services& services, QWidget* parent = nullptr);
    ~FrameWindow() override;
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;
    FrameWindow(FrameWindow&&) = delete;
    FrameWindow& operator=(FrameWindow&&) = delete;

    [[nodiscard]] QMdiArea* Area() const { return m_area; }
    // How large the child windows are drawn: Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl with the wheel.
    [[nodiscard]] Zoom CurrentZoom() const { return m_zoom; }

signals:
    // Queued to the frame itself: what they ask for runs once the current event is over.
    void DeferCommand(const Command& command);
    void DeferClose(ChildKind kind);
    void DeferChrome();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void OpenChild(ChildKind kind) override;
    void CloseChild(ChildKind kind) override;
    void ActivateChild(ChildKind kind) override;
    void ShowMenuOf(std::optional<ChildKind> owner) override;
    void EndProgram() override;

    std::unique_ptr<QWidget> CreateContent(ChildKind kind);
    QPointer<QMdiSubWindow>& HandleOf(ChildKind kind);
    std::optional<ChildKind> KindOf(const QMdiSubWindow* sub) const;
    void OnActivated(QMdiSubWindow* sub);
    // The frame's caption and the caption buttons in the menu bar belong to the
    // active child: a maximized child behind another keeps neither.
    void ShowChromeOf(QMdiSubWindow* active);
    // What a child's control or menu item asked for.
    void ActivateFromChild(const Command& command);
    void RunCommand(const Command& command);
    void CloseByUser(ChildKind kind);
    void ShowActiveChrome();
    // The frame's keys beyond its menu: zoom, closing the active child, going to the next one.
    void AddKeys();
    void SetZoom(Zoom zoom);
    static void SizeDialog(QMdiSubWindow& sub, const ScrolledChild& child);
    // A restored frame shows a whole board, but never asks for more room than the screen has.
    void FitMinimumToScreen();
    void KeepRoomFor(const ScrolledChild& child);

    Module1& m_module;
    Services& m_services;
    LampSource m_lamps;
    QMdiArea* m_area;
    QMetaObject::Connection m_activation;
    FrameRules m_rules{*this};
    CommandDispatcher m_commands{m_module, m_rules, m_services};
    std::array<QPointer<QMdiSubWindow>, AllChildKinds.size()> m_children;
    QList<QAction*> m_frameMenu;
    // A maximized child's caption buttons, out of the menu bar while another child is active.
    std::array<QPointer<QWidget>, 2> m_parkedButtons;
    Zoom m_zoom;
    WheelSteps m_wheel;
    bool m_watchingScreen = false;
    // The room the board's own layout asks of the frame; until the board is first laid out, the
    // room its design takes, which needs no fonts loaded before the first frame.
    std::optional<PixelSize> m_boardRoom;
};
