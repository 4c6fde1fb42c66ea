// SPDX-License-Identifier: MIT
#include "face/qt/AboutWindow.h"

#include "forms/Forms.h"

// Lays the About design out on this widget; the builder lasts only for the constructor.
AboutWindow::AboutWindow(const FormBuilder::Activate& activate, QWidget* parent)
    : QWidget(parent) {
    const FormBuilder form(DesignOf(ChildKind::About), *this, activate);
}
