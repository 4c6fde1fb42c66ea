// SPDX-License-Identifier: MIT
#include "face/qt/BoardWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "board/Module1.h"
#include "face/qt/Announcer.h"
#include "face/qt/LampPictures.h"
#include "forms/Forms.h"

// Shows the board as Qt widgets and turns key presses into clicks and focus moves. The form makes
// the controls from the design, and a command goes to activate first and to the presenter after
// that. The module reports to the presenter as its view, while the window offers ShowText,
// ShowPicture and Announce to change what is seen or spoken. The view must be attached before
// ResetBoard, which throws without one.
BoardWindow::BoardWindow(Module1& module, LampSource& lamps, const FormBuilder::Activate& activate,
                         QWidget* parent)
    : QWidget(parent)
    , m_module(module)
    , m_form(DesignOf(ChildKind::Board), *this,
             [this, activate](const Command& command) {
                 activate(command);
                 m_presenter.CommandRan(command);
             })
    , m_presenter(*this, lamps, module.State())
    , m_announcer(new Announcer(this)) {
    const WindowDesign& design = DesignOf(ChildKind::Board);
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const Command& command = design.controls[i].command;
        if (command.kind == Command::Kind::ToggleSwitch) {
            auto* button = m_form.Get<QPushButton>(i);
            m_switchOf.insert(button, command.switchNumber);
            // Indexed by the switch number itself, not by the number less one as in Module1.
            m_switchButton.at(static_cast<std::size_t>(command.switchNumber)) = button;
        }
        if (command.kind == Command::Kind::ToggleSwitch || command.kind == Command::Kind::ClearBoard) {
            m_form.Get<QPushButton>(i)->installEventFilter(this);
        }
    }
    MeasureLamps();
    // The window's load.
    m_module.SetView(&m_presenter);
    m_module.ResetBoard();
    m_presenter.Show();
}

BoardWindow::~BoardWindow() {
    // The module lives on after the window, so it must not keep a pointer to this presenter.
    m_module.SetView(nullptr);
}

void BoardWindow::ShowText(std::size_t control, std::string_view text, std::string_view accessibleName) {
    auto* widget = m_form.Get<QWidget>(control);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(ToQString(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(ToQString(text));
    }
    // Set for whatever kind of widget it is, even one that is neither a button nor a label.
    widget->setAccessibleName(ToQString(accessibleName));
}

void BoardWindow::ShowPicture(std::size_t control, const BmpCorner& picture,
                              std::string_view accessibleName) {
    auto* box = m_form.Get<QLabel>(control);
    box->setPixmap(LampPictures::Zoomed(LampPictures::PixmapOf(picture), m_zoom));
    box->setAccessibleName(ToQString(accessibleName));
}

void BoardWindow::Announce(std::string_view text) {
    m_announcer->Announce(ToQString(text));
}

void BoardWindow::MeasureLamps() {
    m_presenter.MeasureLamps([this](std::size_t control) {
        const QSize size = m_form.Get<QLabel>(control)->contentsRect().size();
        // The presenter gets areas with the zoom taken out; ShowPicture applies the zoom again to
        // the picture.
        return BoardPresenter::Area{m_zoom.Unscale(size.width()), m_zoom.Unscale(size.height())};
    });
}

// The window is placed by the time it shows.
void BoardWindow::showEvent(QShowEvent* event) {
    MeasureLamps();
    QWidget::showEvent(event);
}

void BoardWindow::FollowZoom(Zoom zoom) {
    m_zoom = zoom;
    // Measured after m_zoom is set, since the areas are unscaled by it, and before the lamps are
    // shown anew.
    MeasureLamps();
    m_presenter.ShowLamps();
}

// Left and Right move to the switch button that stands beside the focused one
// in its row. Enter presses the focused switch or Clear, as Space does (and as
// Enter does on Windows).
bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return is the main key and Enter the keypad's. With the keypad flag added, the modifiers
        // equal that flag only if no other is held, so Ctrl+Enter is not taken here.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() | Qt::KeypadModifier) == Qt::KeypadModifier) {
            // A key held down clicks once; its repeats are swallowed without a click.
            if (!key->isAutoRepeat()) {
                static_cast<QPushButton*>(watched)->click();
            }
            return true;
        }
        // Clear is filtered too but is not in m_switchOf, so it yields 0 and its arrow keys take
        // the default path.
        const int n = m_switchOf.value(watched);
        if (n > 0 && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) &&
            key->modifiers() == Qt::NoModifier) {
            const int next = BoardForm::SwitchBeside(n, key->key() == Qt::Key_Left);
            // With no neighbour on that side the focus stays put, and the key still counts as
            // handled.
            if (next != 0) {
                m_switchButton.at(static_cast<std::size_t>(next))->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
