#pragma once

#include <QWidget>

#include <functional>

#include "info/SysInfoLauncher.h"

struct Services;
class LinkLabel;
class QLabel;
class QPushButton;

// The about box: title, version, the maker's description and legal notice, a web
// link, OK and the system information button. It is a fixed, dialog-like child.
class frmAbout : public QWidget {
    Q_OBJECT

public:
    // closeWelcome is the frame's, which owns the child windows: the about
    // window calls it first thing as it loads.
    frmAbout(const Services& services, std::function<void()> closeWelcome, QWidget* parent = nullptr);

    // Drawn into picIcon: the built-in logo.
    static QPixmap Logo();

signals:
    // OK, Enter or Escape: the frame closes this window and opens the welcome window.
    void okClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();

    std::function<void()> m_closeWelcome;
    SysInfoLauncher m_sysInfo;
    struct {
        QLabel* picIcon;
        QLabel* lblTitle;
        QLabel* lblVersion;
        QLabel* lblDescription;
        LinkLabel* lblLink;
        QLabel* lblDisclaimer;
        QPushButton* cmdOK;
        QPushButton* cmdSysInfo;
    } m_controls;
};
