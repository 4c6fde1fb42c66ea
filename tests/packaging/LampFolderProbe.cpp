// SPDX-License-Identifier: MIT
// Started from an installed tree, prints the folder the program reads its lamp pictures from and
// whether each picture loads from there, as the installed program would find them.
#include "face/qt/LampPictures.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QGuiApplication app(argc, argv);
    const LampPictures lamps(LampPictures::applicationFolder());
    std::printf("folder: %s\n", qUtf8Printable(LampPictures::applicationFolder()));
    for (const bool lit : {true, false}) {
        QPixmap picture;
        const bool loaded = picture.load(lamps.pathOf(lit), "BMP");
        std::printf("%s: %s\n", qUtf8Printable(LampPictures::fileName(lit)), loaded ? "loaded" : "missing");
    }
    return 0;
}
