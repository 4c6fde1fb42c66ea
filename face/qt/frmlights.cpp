// SPDX-License-Identifier: MIT
#include "face/qt/frmlights.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cstddef>

#include "board/Module1.h"
#include "face/qt/FormBuilder.h"
#include "face/qt/LampPictures.h"
#include "forms/Forms.h"

namespace {

std::size_t indexOf(int n) {
    return static_cast<std::size_t>(n - 1);
}

} // namespace

frmlights::frmlights(Module1& module, LampPictures& lamps, Shell& shell, QWidget* parent)
    : QWidget(parent)
    , m_module(module)
    , m_lamps(lamps)
    , m_switchGroup(new QButtonGroup(this)) {
    const FormBuilder form(DesignOf(ChildKind::Board), *this, shell);
    for (int n = 1; n <= SwitchCount; ++n) {
        auto* switchButton = form.get<QPushButton>(BoardForm::SwitchButtonName(n));
        switchButton->installEventFilter(this);
        m_switchGroup->addButton(switchButton, n);
        m_buttons.at(indexOf(n)) = switchButton;
        m_lampBoxes.at(indexOf(n)) = form.get<QLabel>(BoardForm::LampName(n));
    }
    for (const Readout readout : AllReadouts) {
        m_readouts.at(static_cast<std::size_t>(readout)) = form.get<QLabel>(BoardForm::ReadoutName(readout));
    }
    connect(m_switchGroup, &QButtonGroup::idClicked, this, [this](int n) { m_module.ToggleSwitch(n); });
    connect(form.get<QPushButton>(BoardForm::ClearButtonName), &QPushButton::clicked, this,
            [this] { m_module.ClearBoard(); });

    // The window's load.
    m_module.SetView(this);
    m_module.ResetBoard();
}

frmlights::~frmlights() {
    m_module.SetView(nullptr);
}

QPushButton* frmlights::button(int n) const {
    return m_buttons.at(indexOf(n));
}

QLabel* frmlights::lamp(int n) const {
    return m_lampBoxes.at(indexOf(n));
}

void frmlights::SetSwitchCaption(int n, std::string_view text) {
    QPushButton* b = button(n);
    b->setText(toQString(text));
    // The caption comes before the state changes: it tells which way the switch is going.
    b->setAccessibleName(toQString(BoardForm::SwitchAccessibleName(n, text == SwitchOnCaption)));
}

void frmlights::SetLamp(int n, bool lit) {
    QLabel* box = lamp(n);
    box->setPixmap(m_lamps.picture(lit, box->contentsRect().size()));
    box->setAccessibleName(toQString(BoardForm::LampAccessibleName(n, lit)));
}

void frmlights::SetReadoutText(Readout readout, std::string_view text) {
    m_readouts.at(static_cast<std::size_t>(readout))->setText(toQString(text));
}

// Left and Right move to the switch button that stands beside the focused one
// in its row.
bool frmlights::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int n = m_switchGroup->id(qobject_cast<QAbstractButton*>(watched));
        if (n > 0 && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) &&
            key->modifiers() == Qt::NoModifier) {
            const int next = BoardForm::SwitchBeside(n, key->key() == Qt::Key_Left);
            if (next != 0) {
                button(next)->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
