// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "face/qt/FormBuilder.h"

// The title screen that fills the frame at start and after the about box.
// It handles no events of its own.
class WelcomeWindow : public QWidget {
    Q_OBJECT

public:
    explicit WelcomeWindow(const FormBuilder::Activate& activate, QWidget* parent = nullptr);
};
