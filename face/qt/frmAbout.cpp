// SPDX-License-Identifier: MIT
#include "face/qt/frmAbout.h"

#include <QKeyEvent>
#include <QPushButton>

#include "face/qt/FormBuilder.h"
#include "forms/Forms.h"
#include "platform/Services.h"

frmAbout::frmAbout(const Services& services, QWidget* parent)
    : QWidget(parent)
    , m_sysInfo(services.registry, services.launcher, services.files, services.messages) {
    const FormBuilder form(DesignOf(ChildKind::About), *this, services.shell);
    m_ok = form.get<QPushButton>("cmdOK");
    // As in any dialog box, Enter presses the focused button.
    for (auto* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
    }
    connect(m_ok, &QPushButton::clicked, this, &frmAbout::okClicked);
    connect(form.get<QPushButton>("cmdSysInfo"), &QPushButton::clicked, this,
            [this] { m_sysInfo.StartSysInfo(); });
}

// OK is both the default and the cancel button. A focused button or link takes
// Enter itself before it gets here, so Enter presses System Info or opens the
// link while either has the focus.
void frmAbout::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        m_ok->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
