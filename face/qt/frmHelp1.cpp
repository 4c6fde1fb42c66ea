// SPDX-License-Identifier: MIT
#include "face/qt/frmHelp1.h"

#include <QAction>

#include "face/qt/FormBuilder.h"
#include "forms/Forms.h"

frmHelp1::frmHelp1(Shell& shell, QWidget* parent)
    : QWidget(parent) {
    const WindowDesign& design = DesignOf(ChildKind::Help);
    const FormBuilder form(design, *this, shell);
    for (const MenuItem& item : design.menu) {
        auto* action = new QAction(toQString(item.caption), this);
        action->setObjectName(toQString(item.name));
        addAction(action);
        connect(action, &QAction::triggered, this, &frmHelp1::exitClicked);
    }
}

QString frmHelp1::LinkAddress() {
    return QString::fromStdString(HelpForm::LinkAddress());
}
