// Draws the program's frame with the board open and a few lamps lit, and saves
// it as a PNG. Usage: board_screenshot FILE.png (scripts/screenshot.sh runs it
// under a virtual display). The services are real but nothing here uses them.
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>

#include "DesktopShell.h"
#include "Fonts.h"
#include "MDIForm.h"
#include "Module1.h"
#include "QtMessageBox.h"
#include "Services.h"
#include "SystemServices.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: board_screenshot FILE.png\n");
        return 2;
    }
    installFontSubstitutes();
    SystemServices system;
    QtMessageBox messages;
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
