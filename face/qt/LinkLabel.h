#pragma once

#include <QLabel>

class Shell;

// A label used as a web link: blue, underlined and as large as its text. A click
// hands its text to the shell through OpenLink.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(Shell& shell, QWidget* parent);

    // What a window does with its link label as it loads.
    void MakeLink(const QString& address);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Shell& m_shell;
    bool m_pressed = false;
};
