// SPDX-License-Identifier: MIT
#include "face/qt/LampPictures.h"

#include <QCoreApplication>
#include <QImage>

#include <cstring>
#include <utility>

#include "face/qt/QtText.h"
#include "forms/Forms.h"
#include "platform/BmpFile.h"

LampPictures::LampPictures(QString folder)
    : m_folder(std::move(folder)) {}

QString LampPictures::applicationFolder() {
    return QCoreApplication::applicationDirPath();
}

QString LampPictures::fileName(bool lit) {
    return toQString(BoardForm::LampFileName(lit));
}

QPixmap LampPictures::builtIn(bool lit) {
    return QPixmap(lit ? QStringLiteral(":/lamps/lit.bmp") : QStringLiteral(":/lamps/dark.bmp"));
}

QString LampPictures::pathOf(bool lit) const {
    return m_folder + QLatin1Char('/') + fileName(lit);
}

QPixmap LampPictures::picture(bool lit, QSize box) {
    const QString path = pathOf(lit);
    const BmpReadResult read = ReadBmpCorner(path.toStdString(), box.width(), box.height());
    if (read.ok && read.corner.width > 0 && read.corner.height > 0) {
        QImage image(read.corner.width, read.corner.height, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            std::memcpy(
                image.scanLine(y),
                &read.corner.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width())],
                static_cast<std::size_t>(image.width()) * sizeof(std::uint32_t));
        }
        return QPixmap::fromImage(std::move(image));
    }
    if (!m_reported.contains(path)) {
        m_reported.insert(path);
        qWarning("tavolin: cannot read the lamp picture %s (%s); showing the built-in one",
                 qUtf8Printable(path), read.error.c_str());
    }
    return builtIn(lit);
}
