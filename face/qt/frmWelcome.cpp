// SPDX-License-Identifier: MIT
#include "face/qt/frmWelcome.h"

#include "face/qt/FormBuilder.h"
#include "forms/Forms.h"

frmWelcome::frmWelcome(Shell& shell, QWidget* parent)
    : QWidget(parent) {
    const FormBuilder form(DesignOf(ChildKind::Welcome), *this, shell);
}
