#include "face/qt/MDIForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "platform/Services.h"
#include "face/qt/Twips.h"
#include "face/qt/frmAbout.h"
#include "face/qt/frmHelp1.h"
#include "face/qt/frmWelcome.h"
#include "face/qt/frmlights.h"

MDIForm::MDIForm(Module1& module, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_module(module)
    , m_services(services)
    , m_lamps(LampPictures::applicationFolder())
    , m_area(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIForm"));
    setWindowTitle(QStringLiteral("Binary Numbers"));
    resize(twipsRect(165, 1155, 4680, 3195).size());

    m_area->setObjectName(QStringLiteral("MDIClient"));
    m_area->setBackground(palette().brush(QPalette::Dark));
    // Dialog-like children keep their own size beside a maximized one.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_area);

    const auto addCommand = [this](const char* name, const QString& caption, void (MDIForm::*onClick)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, onClick] { (this->*onClick)(); });
        return action;
    };
    m_menu.start = addCommand("mnuStart", QStringLiteral("Start"), &MDIForm::mnuStart_Click);
    m_menu.help = addCommand("mnuHelp", QStringLiteral("Help"), &MDIForm::mnuHelp_Click);
    m_menu.about = addCommand("mnuAbout", QStringLiteral("About"), &MDIForm::mnuAbout_Click);
    m_menu.exit = addCommand("mnuExit", QStringLiteral("Exit"), &MDIForm::mnuExit_Click);
    showMenuOf(nullptr);

    m_activation = connect(m_area, &QMdiArea::subWindowActivated, this, &MDIForm::showMenuOf);

    MDIForm_Load();
}

// The area activates and deactivates children while it is torn down; the menu
// bar must not hear of it any more.
MDIForm::~MDIForm() {
    disconnect(m_activation);
}

bool MDIForm::openChild(QPointer<QMdiSubWindow>& handle, const ChildFactory& create, ChildLook look) {
    if (handle != nullptr) {
        return false;
    }
    std::unique_ptr<QWidget> window = create();
    QWidget* content = window.get();
    QMdiSubWindow* sub = m_area->addSubWindow(window.release(), look.flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(content->windowTitle());
    // A child that destroys its own content takes its frame with it.
    connect(content, &QObject::destroyed, sub, &QObject::deleteLater);
    handle = sub;
    if (look.maximized) {
        sub->showMaximized();
    } else {
        sub->show();
    }
    m_area->setActiveSubWindow(sub);
    return true;
}

void MDIForm::closeChild(QPointer<QMdiSubWindow>& handle) {
    QMdiSubWindow* sub = handle.data();
    if (sub == nullptr) {
        return;
    }
    handle = nullptr;
    const bool wasActive = m_area->activeSubWindow() == sub;
    // Qt would pick the next child in its own order, and raise it, as the child
    // goes; the user expects the one that was in front.
    QList<QMdiSubWindow*> stack = m_area->subWindowList(QMdiArea::StackingOrder);
    stack.removeAll(sub);
    delete sub;
    if (wasActive || m_area->activeSubWindow() == nullptr) {
        m_area->setActiveSubWindow(stack.isEmpty() ? nullptr : stack.last());
    }
    showMenuOf(m_area->activeSubWindow());
}

void MDIForm::openWelcome() {
    openChild(
        m_children.welcome, [] { return std::make_unique<frmWelcome>(); }, Maximized);
}

void MDIForm::closeWelcome() {
    closeChild(m_children.welcome);
}

void MDIForm::openBoard() {
    openChild(
        m_children.board, [this] { return std::make_unique<frmlights>(m_module, m_lamps); }, Maximized);
}

void MDIForm::closeBoard() {
    closeChild(m_children.board);
}

void MDIForm::openHelp() {
    openChild(
        m_children.help,
        [this] {
            auto help = std::make_unique<frmHelp1>(m_services.shell);
            // Queued: the window must not be destroyed inside its own menu event.
            connect(
                help.get(), &frmHelp1::exitClicked, this, [this] { closeChild(m_children.help); },
                Qt::QueuedConnection);
            return help;
        },
        MaximizedWithControls);
}

void MDIForm::openAbout() {
    const bool opened = openChild(
        m_children.about,
        [this] {
            auto about = std::make_unique<frmAbout>(m_services, [this] { closeWelcome(); });
            connect(
                about.get(), &frmAbout::okClicked, this,
                [this] {
                    closeChild(m_children.about);
                    openWelcome();
                },
                Qt::QueuedConnection);
            return about;
        },
        Dialog);
    if (opened) {
        m_children.about->move(twipsRect(45, 330, 5865, 4125).topLeft());
    }
}

void MDIForm::MDIForm_Load() {
    openWelcome();
}

void MDIForm::mnuStart_Click() {
    openBoard();
}

void MDIForm::mnuHelp_Click() {
    openHelp();
}

void MDIForm::mnuAbout_Click() {
    closeBoard();
    openAbout();
}

// Ends the program at once: no window is asked, nothing more is handled.
void MDIForm::mnuExit_Click() {
    QCoreApplication::exit(0);
}

void MDIForm::showMenuOf(QMdiSubWindow* active) {
    QList<QAction*> wanted{m_menu.start, m_menu.help, m_menu.about, m_menu.exit};
    if (active != nullptr && active->widget() != nullptr && !active->widget()->actions().isEmpty()) {
        wanted = active->widget()->actions();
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
