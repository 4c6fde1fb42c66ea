// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "face/qt/FormBuilder.h"

// The help page: numbered paragraphs, a web link and the maker's contact lines.
// Its menu, the one item Exit, is in actions(): the frame shows it in its menu
// bar in place of its own while this window is active.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(const FormBuilder::Activate& activate, QWidget* parent = nullptr);
};
