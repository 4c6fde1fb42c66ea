// SPDX-License-Identifier: MIT
// Started from an installed tree, prints the folder the program reads its lamp pictures from and
// whether each picture reads from there, as the installed program would find them.
#include "face/qt/LampPictures.h"
#include "platform/BmpFile.h"
#include "program/LampSource.h"

#include <QGuiApplication>

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    const QGuiApplication app(argc, argv);
    const LampSource lamps(LampPictures::ApplicationFolder(), {});
    std::printf("folder: %s\n", LampPictures::ApplicationFolder().c_str());
    for (const bool lit : {true, false}) {
        const std::string path = lamps.PathOf(lit);
        const BmpReadResult read = ReadBmpCorner(path, 25, 25);
        std::printf("%s: %s\n", path.substr(path.rfind('/') + 1).c_str(), read.ok ? "loaded" : "missing");
    }
    return 0;
}
