#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

#include "face/qt/LampPictures.h"

class Module1;
class QAction;
class QMdiArea;
class QMdiSubWindow;
struct Services;

// The program's main window and the map of how it fits together.
//
// MDIForm is a multiple-document frame: its menu bar (Start, Help, About, Exit)
// is the only way between the child windows, which live in its QMdiArea. Each
// kind of child exists at most once; the frame keeps one handle per kind, and
// every kind is opened and closed through the same two helpers (openChild,
// closeChild). The board window (frmlights) shows the board module (Module1,
// owned by main for the whole run) through the BoardView operations; the
// information windows (info/) reach the outside world only through Services.
// A child that carries actions of its own (QWidget::actions) has its own menu:
// while it is the active child, those actions stand in the menu bar instead of
// the frame's four.
class MDIForm : public QMainWindow {
    Q_OBJECT

public:
    MDIForm(Module1& module, Services& services, QWidget* parent = nullptr);
    ~MDIForm() override;
    MDIForm(const MDIForm&) = delete;
    MDIForm& operator=(const MDIForm&) = delete;
    MDIForm(MDIForm&&) = delete;
    MDIForm& operator=(MDIForm&&) = delete;

    [[nodiscard]] QMdiArea* area() const { return m_area; }
    LampPictures& lamps() { return m_lamps; }

private:
    struct ChildLook {
        bool maximized;
        Qt::WindowFlags flags;
    };
    // Filled-in child windows with no control box.
    static constexpr ChildLook Maximized{true, Qt::FramelessWindowHint};
    // Maximized with the standard control box.
    static constexpr ChildLook MaximizedWithControls{true, {}};
    // A fixed dialog: a caption, no control box.
    static constexpr ChildLook Dialog{false, Qt::CustomizeWindowHint | Qt::WindowTitleHint};

    using ChildFactory = std::function<std::unique_ptr<QWidget>()>;

    // Creates, loads and shows the child unless it is open already; an open
    // child is left as it is, not even raised. True when it was opened.
    bool openChild(QPointer<QMdiSubWindow>& handle, const ChildFactory& create, ChildLook look);
    // Destroys the child at once if it is open. A child asking to be closed
    // from one of its own events must reach this through a queued connection.
    void closeChild(QPointer<QMdiSubWindow>& handle);

    void openWelcome();
    void closeWelcome();
    void openBoard();
    void closeBoard();
    void openHelp();
    void openAbout();

    void MDIForm_Load();
    void mnuStart_Click();
    void mnuHelp_Click();
    void mnuAbout_Click();
    void mnuExit_Click();

    void showMenuOf(QMdiSubWindow* active);

    Module1& m_module;
    Services& m_services; // for the information windows
    LampPictures m_lamps;
    QMdiArea* m_area;
    QMetaObject::Connection m_activation;

    struct Children {
        QPointer<QMdiSubWindow> welcome;
        QPointer<QMdiSubWindow> board;
        QPointer<QMdiSubWindow> help;
        QPointer<QMdiSubWindow> about;
    } m_children;

    struct Menu {
        QAction* start;
        QAction* help;
        QAction* about;
        QAction* exit;
    } m_menu{};
};
