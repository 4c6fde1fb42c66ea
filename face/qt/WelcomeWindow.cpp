// SPDX-License-Identifier: MIT
#include "face/qt/WelcomeWindow.h"

#include "forms/Forms.h"

// Fills the window from the Welcome design through a FormBuilder that lasts only for the
// constructor.
WelcomeWindow::WelcomeWindow(const FormBuilder::Activate& activate, QWidget* parent)
    : QWidget(parent) {
    const FormBuilder form(DesignOf(ChildKind::Welcome), *this, activate);
}
