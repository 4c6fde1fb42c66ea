// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

// Reads the lamp pictures "red.bmp" (lit) and "black.bmp" (dark) from a folder,
// anew at every call, and only the corner of them that a lamp's box shows. A
// file that is missing or unreadable is reported once on standard error, and
// the lamp gets the built-in picture of the same state, so a lamp is never
// blank. The program reads from its own folder; tests point this at their own.
class LampPictures {
public:
    explicit LampPictures(QString folder);

    static QString applicationFolder();
    static QString fileName(bool lit);
    static QPixmap builtIn(bool lit);

    [[nodiscard]] QString pathOf(bool lit) const;
    // The picture for a box of that size: at most that much of the file's top-left corner.
    QPixmap picture(bool lit, QSize box);

private:
    QString m_folder;
    QSet<QString> m_reported;
};
