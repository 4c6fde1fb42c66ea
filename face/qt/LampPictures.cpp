#include "face/qt/LampPictures.h"

#include <QCoreApplication>
#include <QImage>

#include <utility>

LampPictures::LampPictures(QString folder)
    : m_folder(std::move(folder)) {}

QString LampPictures::applicationFolder() {
    return QCoreApplication::applicationDirPath();
}

QString LampPictures::fileName(bool lit) {
    return lit ? QStringLiteral("red.bmp") : QStringLiteral("black.bmp");
}

QPixmap LampPictures::builtIn(bool lit) {
    return QPixmap(lit ? QStringLiteral(":/lamps/lit.bmp") : QStringLiteral(":/lamps/dark.bmp"));
}

QPixmap LampPictures::readFile(const QString& path) {
    QImage image;
    if (!image.load(path, "BMP")) {
        return {};
    }
    return QPixmap::fromImage(std::move(image));
}

QString LampPictures::pathOf(bool lit) const {
    return m_folder + QLatin1Char('/') + fileName(lit);
}

QPixmap LampPictures::picture(bool lit) {
    const QString path = pathOf(lit);
    QPixmap pixmap = readFile(path);
    if (!pixmap.isNull()) {
        return pixmap;
    }
    if (!m_reported.contains(path)) {
        m_reported.insert(path);
        qWarning("tavolin: cannot read the lamp picture %s; showing the built-in one", qUtf8Printable(path));
    }
    return builtIn(lit);
}
