// SPDX-License-Identifier: MIT
#include "face/qt/frmWelcome.h"

#include "forms/Forms.h"

// Fills the widget from the Welcome design; the builder ends with the constructor.
frmWelcome::frmWelcome(const FormBuilder::Activate& activate, QWidget* parent)
    : QWidget(parent) {
    const FormBuilder form(DesignOf(ChildKind::Welcome), *this, activate);
}
