// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "info/SysInfoLauncher.h"

struct Services;
class QPushButton;

// The about box: title, version, the maker's description and legal notice, a web
// link, OK and the system information button. It is a fixed, dialog-like child.
class frmAbout : public QWidget {
    Q_OBJECT

public:
    explicit frmAbout(const Services& services, QWidget* parent = nullptr);

signals:
    // OK, Enter or Escape: the frame closes this window and opens the welcome window.
    void okClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    SysInfoLauncher m_sysInfo;
    QPushButton* m_ok = nullptr;
};
