// SPDX-License-Identifier: MIT
#include "face/qt/frmHelp1.h"

#include "forms/Forms.h"

// Fills the window from the Help design; the FormBuilder is gone once the constructor returns.
frmHelp1::frmHelp1(const FormBuilder::Activate& activate, QWidget* parent)
    : QWidget(parent) {
    const FormBuilder form(DesignOf(ChildKind::Help), *this, activate);
}
