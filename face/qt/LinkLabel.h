// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

class Shell;

// A label used as a web link: blue, underlined and as large as its text. A click,
// or Enter or Space while it has the keyboard focus, hands its text to the shell
// through OpenLink. A screen reader hears it as a link named by its address.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(Shell& shell, QWidget* parent);

    // Opens the address, as a click does.
    void activate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Shell& m_shell;
    bool m_pressed = false;
};
