#pragma once

#include <QPixmap>
#include <QSet>
#include <QString>

// Reads the lamp pictures "red.bmp" (lit) and "black.bmp" (dark) from a folder,
// anew at every call. A file that is missing or unreadable is reported once on
// standard error, and the lamp gets the built-in picture of the same state, so
// a lamp is never blank. The program reads from its own folder; tests point
// this at a folder of their own.
class LampPictures {
public:
    explicit LampPictures(QString folder);

    static QString applicationFolder();
    static QString fileName(bool lit);
    static QPixmap builtIn(bool lit);
    // The file as it is on disk now, or a null pixmap. Unlike QPixmap::load, which
    // answers from QPixmapCache while a file keeps its time stamp and size.
    static QPixmap readFile(const QString& path);

    [[nodiscard]] QString pathOf(bool lit) const;
    QPixmap picture(bool lit);

private:
    QString m_folder;
    QSet<QString> m_reported;
};
