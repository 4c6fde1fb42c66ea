// SPDX-License-Identifier: MIT
// Draws the program's frame with the board open and a few lamps lit, and saves
// it as a PNG. Usage: board_screenshot FILE.png (scripts/screenshot.sh runs it
// under a virtual display). The services are real but nothing here uses them.
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>

#include "board/Module1.h"
#include "face/qt/Fonts.h"
#include "face/qt/MDIForm.h"
#include "forms/MakerInfo.h"
#include "platform/Services.h"
#include "platform/SystemServices.h"
#include "platform/qt/DesktopShell.h"
#include "platform/qt/QtMessageBox.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: board_screenshot FILE.png\n");
        return 2;
    }
    installFontSubstitutes();
    SystemServices system;
    QtMessageBox messages(QString::fromUtf8(MakerInfo::ApplicationTitle));
    DesktopShell desktopShell;
    Services services{system.registry(), system.launcher(), system.files(), messages, desktopShell};

    Module1 board;
    MDIForm frame(board, services);
    frame.resize(720, 620);
    frame.show();
    frame.findChild<QAction*>(QStringLiteral("mnuStart"))->trigger();
    // Below switch 32, so that every readout shows a number.
    for (const int n : {1, 3, 5, 12, 17, 24, 31}) {
        frame.findChild<QPushButton*>(QStringLiteral("Command%1").arg(n))->click();
    }
    QApplication::processEvents();
    if (!frame.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "board_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
