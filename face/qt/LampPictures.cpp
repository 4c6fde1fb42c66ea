// SPDX-License-Identifier: MIT
#include "face/qt/LampPictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstring>

#include "platform/ProgramFolder.h"
#include "program/LampSource.h"

// Finds the program's folder, turns 32-bit pixel arrays into pixmaps and scales them for the zoom,
// keeping no state between calls.
std::string LampPictures::ApplicationFolder() {
    // Qt's own answer turns a name that is no UTF-8 into one that leads nowhere; the system's is used
    // where it has one.
    const std::string folder = ProgramFolder();
    return folder.empty() ? QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() : folder;
}

QPixmap LampPictures::PixmapOf(const BmpCorner& picture) {
    // A picture without area becomes a null pixmap, which Zoomed hands back unscaled.
    if (picture.width <= 0 || picture.height <= 0) {
        return {};
    }
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Source rows lie width pixels apart with no padding: at width 3, row 2 starts at pixel 6
        // and 12 bytes are copied.
        std::memcpy(image.scanLine(y),
                    &picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width())],
                    static_cast<std::size_t>(image.width()) * sizeof(std::uint32_t));
    }
    return QPixmap::fromImage(std::move(image));
}

QPixmap LampPictures::BuiltIn(bool lit) {
    return PixmapOf(LampSource::BuiltIn(lit, 1 << 16, 1 << 16));
}

QPixmap LampPictures::Zoomed(const QPixmap& picture, Zoom zoom) {
    if (zoom.IsNormal() || picture.isNull()) {
        return picture;
    }
    // Twice Normal leaves remainder 0, so pixels are simply repeated; one and a half times Normal
    // leaves a remainder and is smoothed.
    const Qt::TransformationMode mode =
        zoom.Percent() % Zoom::Normal == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    return picture.scaled(zoom.Scale(picture.width()), zoom.Scale(picture.height()), Qt::IgnoreAspectRatio,
                          mode);
}
