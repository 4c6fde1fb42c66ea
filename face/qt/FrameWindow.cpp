// SPDX-License-Identifier: MIT
#include "face/qt/FrameWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include "face/qt/AboutWindow.h"
#include "face/qt/BoardWindow.h"
#include "face/qt/FormBuilder.h"
#include "face/qt/HelpWindow.h"
#include "face/qt/LampPictures.h"
#include "face/qt/ScrolledChild.h"
#include "face/qt/WelcomeWindow.h"
#include "forms/ToolkitTexts.h"
#include "platform/Services.h"

namespace {

Qt::WindowFlags FlagsOf(WindowStyle style) {
    switch (style) {
    case WindowStyle::MaximizedNoControlBox:
        return Qt::FramelessWindowHint;
    case WindowStyle::FixedDialog:
        return Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case WindowStyle::MaximizedWithControlBox:
        break;
    }
    return {};
}

std::size_t IndexOf(ChildKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

FrameWindow::FrameWindow(Module1& module, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_module(module)
    , m_services(services)
    , m_lamps(LampPictures::ApplicationFolder(),
              [](const std::string& line) { qWarning("%s", line.c_str()); })
    , m_area(new QMdiArea(this)) {
    const WindowDesign& design = FrameDesign();
    setObjectName(ToQString(design.name));
    setWindowTitle(ToQString(design.caption));
    const PixelRect placement = PlacementOf(design, {});
    resize(placement.width, placement.height);

    m_area->setObjectName(QStringLiteral("MDIClient"));
    m_area->setBackground(FormBuilder::ColourOf(design.background));
    // Dialog-like children keep their own size beside a maximized one.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    FitMinimumToScreen();
    setCentralWidget(m_area);
    m_area->viewport()->installEventFilter(this);
    AddKeys();

    // The frame outlives what its own menu does: its commands run at once.
    m_frameMenu =
        FormBuilder::MenuActions(design, *this, [this](const Command& command) { RunCommand(command); });
    menuBar()->addActions(m_frameMenu);

    m_activation = connect(m_area, &QMdiArea::subWindowActivated, this, &FrameWindow::OnActivated);
    // A window must not be destroyed inside one of its own events: what closes one
    // runs once the current event is over.
    connect(this, &FrameWindow::DeferCommand, this, &FrameWindow::RunCommand, Qt::QueuedConnection);
    connect(this, &FrameWindow::DeferClose, this, &FrameWindow::CloseByUser, Qt::QueuedConnection);
    connect(this, &FrameWindow::DeferChrome, this, &FrameWindow::ShowActiveChrome, Qt::QueuedConnection);

    m_rules.Do(FrameAction::Load);
}

// The area activates and deactivates children while it is torn down; the rules
// must not hear of it any more.
FrameWindow::~FrameWindow() {
    disconnect(m_activation);
}

std::unique_ptr<QWidget> FrameWindow::CreateContent(ChildKind kind) {
    const FormBuilder::Activate activate = [this](const Command& command) { ActivateFromChild(command); };
    switch (kind) {
    case ChildKind::Welcome:
        return std::make_unique<WelcomeWindow>(activate);
    case ChildKind::Board:
        return std::make_unique<BoardWindow>(m_module, m_lamps, activate);
    case ChildKind::Help:
        return std::make_unique<HelpWindow>(activate);
    case ChildKind::About:
        return std::make_unique<AboutWindow>(activate);
    }
    return nullptr;
}

QPointer<QMdiSubWindow>& FrameWindow::HandleOf(ChildKind kind) {
    return m_children.at(IndexOf(kind));
}

std::optional<ChildKind> FrameWindow::KindOf(const QMdiSubWindow* sub) const {
    for (const ChildKind kind : AllChildKinds) {
        if (sub != nullptr && m_children.at(IndexOf(kind)) == sub) {
            return kind;
        }
    }
    return std::nullopt;
}

void FrameWindow::OpenChild(ChildKind kind) {
    const WindowDesign& design = DesignOf(kind);
    auto* child = new ScrolledChild(CreateContent(kind), design, m_zoom);
    KeepRoomFor(*child);
    QMdiSubWindow* sub = m_area->addSubWindow(child, FlagsOf(design.style));
    sub->setWindowTitle(child->windowTitle());
    sub->installEventFilter(this);
    // Tab goes round the child's own controls: the frame around them is no stop, or a
    // screen reader would announce the window again instead of the control.
    sub->setFocusPolicy(Qt::ClickFocus);
    child->viewport()->installEventFilter(this);
    // A child that destroys its own content takes its frame with it.
    connect(child->widget(), &QObject::destroyed, sub, &QObject::deleteLater);
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this, kind](Qt::WindowStates before, Qt::WindowStates now) {
                if (now.testFlag(Qt::WindowMinimized) && !before.testFlag(Qt::WindowMinimized)) {
                    m_rules.MinimizedByUser(kind);
                }
            });
    HandleOf(kind) = sub;

    const PixelRect designed = PlacementOf(design, {});
    const QRect placement(designed.left, designed.top, designed.width, designed.height);
    if (design.style == WindowStyle::FixedDialog) {
        sub->move(placement.topLeft());
        // Shown, the sub-window knows its frame's edges and title bar.
        sub->show();
        SizeDialog(*sub, *child);
    } else {
        // Where the window goes when the user restores it.
        sub->setGeometry(placement);
        sub->showMaximized();
    }
}

void FrameWindow::CloseChild(ChildKind kind) {
    QPointer<QMdiSubWindow>& handle = HandleOf(kind);
    QMdiSubWindow* sub = handle.data();
    handle = nullptr;
    delete sub;
}

void FrameWindow::ActivateChild(ChildKind kind) {
    QMdiSubWindow* sub = HandleOf(kind).data();
    if (sub == nullptr) {
        return;
    }
    m_area->setActiveSubWindow(sub);
    if (auto* child = qobject_cast<ScrolledChild*>(sub->widget());
        child != nullptr && child->widget() != nullptr) {
        QWidget* content = child->widget();
        QWidget* last = content->focusWidget();
        // The style frames the focus only once the keyboard has moved it; a child
        // shows it from the moment it comes to the front.
        setAttribute(Qt::WA_KeyboardFocusChange);
        (last != nullptr ? last : content)->setFocus();
    }
}

void FrameWindow::ShowMenuOf(std::optional<ChildKind> owner) {
    QList<QAction*> wanted = m_frameMenu;
    if (owner) {
        QMdiSubWindow* sub = HandleOf(*owner).data();
        if (sub != nullptr && sub->widget() != nullptr) {
            wanted = sub->widget()->actions();
        }
    }
    QMenuBar* bar = menuBar();
    if (bar->actions() == wanted) {
        return;
    }
    // Removing, not clear(): clear() would delete actions the bar does not own.
    for (QAction* action : bar->actions()) {
        bar->removeAction(action);
    }
    bar->addActions(wanted);
}

// Ends the program at once: no window is asked, nothing more is handled.
void FrameWindow::EndProgram() {
    QCoreApplication::exit(0);
}

void FrameWindow::OnActivated(QMdiSubWindow* sub) {
    if (const std::optional<ChildKind> kind = KindOf(sub)) {
        m_rules.ActivatedByUser(*kind);
    }
    // The area's children finish their own activation, and set the frame's
    // caption as they see it, after telling of it.
    emit DeferChrome();
}

void FrameWindow::ShowChromeOf(QMdiSubWindow* active) {
    QMdiSubWindow* maximizedWithButtons = nullptr;
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        if (sub->isMaximized() && !sub->windowFlags().testFlag(Qt::FramelessWindowHint)) {
            maximizedWithButtons = sub;
        }
    }
    const bool itsOwn = maximizedWithButtons != nullptr && maximizedWithButtons == active;
    QMenuBar* bar = menuBar();
    const std::array<Qt::Corner, 2> corners{Qt::TopLeftCorner, Qt::TopRightCorner};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        QPointer<QWidget>& parked = m_parkedButtons.at(i);
        if (itsOwn && parked != nullptr && bar->cornerWidget(corners.at(i)) == nullptr) {
            bar->setCornerWidget(parked, corners.at(i));
            parked->show();
            parked = nullptr;
        } else if (!itsOwn && maximizedWithButtons != nullptr &&
                   bar->cornerWidget(corners.at(i)) != nullptr) {
            // Taken out of the corner, not just hidden: the child keeps a frame's caption
            // up to date only while its buttons stand in the corner.
            parked = bar->cornerWidget(corners.at(i));
            bar->setCornerWidget(nullptr, corners.at(i));
            parked->hide();
        }
    }
    if (maximizedWithButtons == nullptr) {
        return;
    }
    const std::string& caption = FrameDesign().caption;
    setWindowTitle(
        ToQString(itsOwn ? MaximizedCaption(caption, active->windowTitle().toStdString()) : caption));
}

// A close through the window system (the close box, its menu, Ctrl+W) goes
// through the rules like the child's own Exit; the rules close the child.
// Ctrl with the wheel over a child or the frame's empty area zooms.
bool FrameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            const int steps = m_wheel.Add(wheel->angleDelta().y());
            if (steps != 0) {
                SetZoom(m_zoom.Stepped(steps));
            }
            wheel->accept();
            return true;
        }
    }
    if (event->type() == QEvent::Close) {
        const std::optional<ChildKind> kind = KindOf(qobject_cast<QMdiSubWindow*>(watched));
        if (kind) {
            event->ignore();
            emit DeferClose(*kind);
            return true;
        }
    }
    // A Tab that no control of the child took (it has one stop, or none) stays in the
    // child: the frame would pass it to the controls of the child behind.
    if (event->type() == QEvent::KeyPress && KindOf(qobject_cast<QMdiSubWindow*>(watched))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier) {
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The frame's close box, the window manager's close and a quit of the whole program are Exit:
// the rules end the program, and no window is closed on the way.
void FrameWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_rules.Do(FrameAction::Exit);
}

void FrameWindow::ActivateFromChild(const Command& command) {
    if (command.RunsAfterEvent()) {
        emit DeferCommand(command);
    } else {
        m_commands.Run(command);
    }
}

void FrameWindow::RunCommand(const Command& command) {
    m_commands.Run(command);
}

void FrameWindow::CloseByUser(ChildKind kind) {
    m_rules.CloseByUser(kind);
}

void FrameWindow::ShowActiveChrome() {
    ShowChromeOf(m_area->activeSubWindow());
}

void FrameWindow::AddKeys() {
    const auto add = [this](const char* name, const QList<QKeySequence>& keys, auto run) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    add("zoomIn", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { SetZoom(m_zoom.In()); });
    add("zoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { SetZoom(m_zoom.Out()); });
    add("zoomNormal", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { SetZoom(Zoom()); });
    // Both keys close a child, as on Windows. The window system's child already closes with its
    // platform's keys: only the others are added, as two owners of a key would leave it to neither.
    QList<QKeySequence> closeKeys;
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        if (!QKeySequence::keyBindings(QKeySequence::Close).contains(keys)) {
            closeKeys << keys;
        }
    }
    add("closeChild", closeKeys, [this] {
        if (const std::optional<ChildKind> kind = KindOf(m_area->activeSubWindow())) {
            emit DeferClose(*kind);
        }
    });
    add("nextChild", {QKeySequence(Qt::CTRL | Qt::Key_F6)}, [this] { m_area->activateNextSubWindow(); });
    add("previousChild", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)},
        [this] { m_area->activatePreviousSubWindow(); });
}

void FrameWindow::SetZoom(Zoom zoom) {
    if (zoom == m_zoom) {
        return;
    }
    m_zoom = zoom;
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        auto* child = qobject_cast<ScrolledChild*>(sub->widget());
        if (child == nullptr) {
            continue;
        }
        child->SetZoom(zoom);
        KeepRoomFor(*child);
        const std::optional<ChildKind> kind = KindOf(sub);
        if (kind && DesignOf(*kind).style == WindowStyle::FixedDialog) {
            SizeDialog(*sub, *child);
        }
    }
}

void FrameWindow::SizeDialog(QMdiSubWindow& sub, const ScrolledChild& child) {
    const QMargins frame = sub.contentsMargins();
    const PixelSize outer =
        OuterSizeHolding(child.layout(), {frame.left() + frame.right(), frame.top() + frame.bottom()});
    sub.setFixedSize(outer.width, outer.height);
}

void FrameWindow::FitMinimumToScreen() {
    const PixelSize room = m_boardRoom ? *m_boardRoom
                                       : LayOut(DesignOf(ChildKind::Board), DisplayScale::Zoomed(Zoom()), {})
                                             .frameMinimum.value_or(PixelSize{});
    QSize wanted(room.width, room.height);
    if (const QScreen* display = screen()) {
        const QSize frameEdges = frameGeometry().size() - geometry().size();
        const QSize room =
            display->availableGeometry().size() - frameEdges - QSize(0, menuBar()->sizeHint().height());
        wanted = wanted.boundedTo(room).expandedTo(QSize(0, 0));
    }
    m_area->setMinimumSize(wanted);
}

void FrameWindow::KeepRoomFor(const ScrolledChild& child) {
    if (child.FrameMinimum() && child.FrameMinimum() != m_boardRoom) {
        m_boardRoom = child.FrameMinimum();
        FitMinimumToScreen();
    }
}

// The window system tells the frame's edges and its screen only once it is shown,
// and the edges may come later still, as the frame moves into them.
void FrameWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitMinimumToScreen();
}

void FrameWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FitMinimumToScreen();
    if (!m_watchingScreen && windowHandle() != nullptr) {
        m_watchingScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { FitMinimumToScreen(); });
    }
}
