// SPDX-License-Identifier: MIT
#include "face/qt/HelpWindow.h"

#include "forms/Forms.h"

// Builds the whole page from the Help design, handing activate to the builder.
HelpWindow::HelpWindow(const FormBuilder::Activate& activate, QWidget* parent)
    : QWidget(parent) {
    const FormBuilder form(DesignOf(ChildKind::Help), *this, activate);
}
