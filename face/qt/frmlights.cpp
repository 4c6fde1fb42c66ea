// SPDX-License-Identifier: MIT
#include "face/qt/frmlights.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "board/Module1.h"
#include "face/qt/Announcer.h"
#include "face/qt/LampPictures.h"
#include "forms/Forms.h"

// Joins the board module to the window's widgets. A click runs its design command through the
// activate callback; what the module reports comes in through the view's methods, goes to the
// presenter, and returns through the control surface methods as texts, names and pictures on the
// widgets. The form must be built before the maps and the event filters, which look its buttons up
// by name, and the module gets its view last.
frmlights::frmlights(Module1& module, LampSource& lamps, const FormBuilder::Activate& activate,
                     QWidget* parent)
    : QWidget(parent)
    , m_module(module)
    , m_form(DesignOf(ChildKind::Board), *this,
             [this, activate](const Command& command) {
                 // The command runs first, so that the announcement is made from the state it
                 // leaves behind.
                 activate(command);
                 m_presenter.AnnounceResult(command, m_module.State());
             })
    , m_presenter(*this, lamps)
    , m_announcer(new Announcer(this)) {
    for (const Control& control : DesignOf(ChildKind::Board).controls) {
        if (control.command.kind == Command::Kind::ToggleSwitch) {
            auto* button = m_form.get<QPushButton>(control.name);
            m_switchOf.insert(button, control.command.switchNumber);
            m_switchButton.insert(control.command.switchNumber, button);
        }
        // Clear is filtered for its Enter key only; it gets no entry in the switch maps.
        if (control.command.kind == Command::Kind::ToggleSwitch ||
            control.command.kind == Command::Kind::ClearBoard) {
            m_form.get<QPushButton>(control.name)->installEventFilter(this);
        }
    }
    // The window's load.
    m_module.SetView(this);
    // Comes after SetView, so that whatever the reset sends to the view arrives here.
    m_module.ResetBoard();
}

frmlights::~frmlights() {
    // The module must outlive this window; from here on it no longer holds a pointer to it.
    m_module.SetView(nullptr);
}

void frmlights::SetSwitchCaption(int n, std::string_view text) {
    m_presenter.SetSwitchCaption(n, text);
}

void frmlights::SetLamp(int n, bool lit) {
    m_presenter.SetLamp(n, lit);
}

void frmlights::SetReadoutText(Readout readout, std::string_view text) {
    m_presenter.SetReadoutText(readout, text);
}

void frmlights::SetControlText(std::string_view control, std::string_view text) {
    // Looked up as a plain widget because the name may be a button's or a label's; a widget of
    // another kind keeps what it shows.
    auto* widget = m_form.get<QWidget>(control);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(toQString(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(toQString(text));
    }
}

void frmlights::SetAccessibleName(std::string_view control, std::string_view name) {
    m_form.get<QWidget>(control)->setAccessibleName(toQString(name));
}

void frmlights::Announce(std::string_view text) {
    m_announcer->announce(toQString(text));
}

ControlSurface::Area frmlights::PictureArea(std::string_view control) const {
    // Measured in zoomed pixels and turned back to the design's size, since ShowPicture applies
    // the zoom itself; without this it would count twice.
    const QSize size = m_form.get<QLabel>(control)->contentsRect().size();
    return {m_zoom.Unscale(size.width()), m_zoom.Unscale(size.height())};
}

void frmlights::ShowPicture(std::string_view control, const BmpCorner& picture) {
    m_form.get<QLabel>(control)->setPixmap(LampPictures::zoomed(LampPictures::pixmapOf(picture), m_zoom));
}

void frmlights::followZoom(Zoom zoom) {
    // Set before the lamps are redrawn, because PictureArea and ShowPicture both work with this
    // zoom.
    m_zoom = zoom;
    const BoardState& state = m_module.State();
    for (int n = 1; n <= SwitchCount; ++n) {
        // Lamps count from 1 and the states from 0: lamp 1 takes element 0.
        m_presenter.SetLamp(n, state.SwitchState.at(static_cast<std::size_t>(n - 1)));
    }
}

// Left and Right move to the switch button that stands beside the focused one
// in its row. Enter presses the focused switch or Clear, as Space does (and as
// Enter does on Windows).
bool frmlights::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Holds for no modifier or the keypad's alone, so both Enter keys count, while Shift+Enter
        // goes on to the base class.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() | Qt::KeypadModifier) == Qt::KeypadModifier) {
            // A held key clicks once; its repeats are swallowed by the return below.
            if (!key->isAutoRepeat()) {
                static_cast<QPushButton*>(watched)->click();
            }
            return true;
        }
        // Clear is not in the map and gives 0, so its arrow keys pass through.
        const int n = m_switchOf.value(watched);
        if (n > 0 && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) &&
            key->modifiers() == Qt::NoModifier) {
            const int next = BoardForm::SwitchBeside(n, key->key() == Qt::Key_Left);
            // With no switch on that side the focus stays, and the key is still consumed, so that
            // the button does not act on the arrow itself.
            if (next != 0) {
                m_switchButton.value(next)->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
