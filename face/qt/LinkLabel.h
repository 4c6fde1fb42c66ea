// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label used as a web link: blue, underlined and as large as its text. A click
// (a press and a release on it), Enter or Space while it has the keyboard focus,
// or a screen reader's action reports Activated(); what that does is its
// design's command. A screen reader hears it as a link named by its address.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent);

    // As a click does.
    void Activate() { emit Activated(); }

signals:
    void Activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};
