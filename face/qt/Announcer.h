// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// Has a screen reader say a text at once, wherever the keyboard focus is, as
// what a command did. It is never seen. Qt 6.4 has no call for that, and a name
// changed on the focused control is not spoken; a notification that shows itself
// is: Orca says "notification" and the text.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void Announce(const QString& text);
    // What it said last.
    [[nodiscard]] QString Text() const { return m_text; }

signals:
    void Announced(const QString& text);

private:
    QString m_text;
};
