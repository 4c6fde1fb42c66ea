// SPDX-License-Identifier: MIT
#include "face/qt/frmAbout.h"

#include "forms/Forms.h"

// Fills the widget from the About design; the builder ends with the constructor.
frmAbout::frmAbout(const FormBuilder::Activate& activate, QWidget* parent)
    : QWidget(parent) {
    const FormBuilder form(DesignOf(ChildKind::About), *this, activate);
}
