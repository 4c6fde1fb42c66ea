// SPDX-License-Identifier: MIT
// Started from an installed tree, prints the folder the program reads its lamp pictures from and
// whether each picture loads from there, as the installed program would find them.
#include "face/qt/LampPictures.h"
#include "program/LampSource.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QGuiApplication app(argc, argv);
    const LampSource lamps(LampPictures::applicationFolder().toStdString(), {});
    std::printf("folder: %s\n", qUtf8Printable(LampPictures::applicationFolder()));
    for (const bool lit : {true, false}) {
        const QString path = QString::fromStdString(lamps.PathOf(lit));
        QPixmap picture;
        const bool loaded = picture.load(path, "BMP");
        std::printf("%s: %s\n", qUtf8Printable(path.section(QLatin1Char('/'), -1)),
                    loaded ? "loaded" : "missing");
    }
    return 0;
}
