// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "face/qt/FormBuilder.h"

// The about box: title, version, the maker's description and legal notice, a web
// link, OK and the system information button. It is a fixed, dialog-like child:
// Enter and Escape press OK unless the focus is on another button or the link.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(const FormBuilder::Activate& activate, QWidget* parent = nullptr);
};
