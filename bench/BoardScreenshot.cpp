// SPDX-License-Identifier: MIT
// Draws the program's frame with the board open and a few lamps lit, and saves
// it as a PNG. Usage: board_screenshot FILE.png [ZOOM [LANGUAGE]] (scripts/screenshot.sh
// runs it under a virtual display); ZOOM is a percentage that Ctrl+Plus reaches, 100 by
// default, and LANGUAGE a catalogue's code (English by default). The services are real but nothing here uses
// them.
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QSize>

#include <cstdio>
#include <cstdlib>

#include "board/Module1.h"
#include "face/qt/Fonts.h"
#include "face/qt/FrameWindow.h"
#include "face/qt/QtText.h"
#include "forms/Forms.h"
#include "forms/Language.h"
#include "forms/MakerInfo.h"
#include "platform/Services.h"
#include "platform/SystemServices.h"
#include "platform/qt/DesktopShell.h"
#include "platform/qt/QtMessageBox.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: board_screenshot FILE.png [ZOOM [LANGUAGE]]\n");
        return 2;
    }
    const int zoom = argc >= 3 ? std::atoi(argv[2]) : Zoom::Normal;
    if (argc == 4) {
        SetLanguage(argv[3]);
    }
    InstallFontSubstitutes();
    SystemServices system;
    QtMessageBox messages(QString::fromUtf8(MakerInfo::ApplicationTitle), ToQString(MessageBoxButtonText()));
    DesktopShell desktopShell;
    Services services{system.SystemRegistry(), system.Launcher(), system.Files(), messages, desktopShell};

    Module1 board;
    FrameWindow frame(board, services);
    // Room for the whole board at the zoom, the frame's menu bar aside.
    frame.resize(zoom == Zoom::Normal ? QSize(720, 620) : QSize(790, 580) * zoom / Zoom::Normal);
    frame.show();
    frame.findChild<QAction*>(QStringLiteral("mnuStart"))->trigger();
    while (frame.CurrentZoom().Percent() < zoom && frame.CurrentZoom() != frame.CurrentZoom().In()) {
        frame.findChild<QAction*>(QStringLiteral("zoomIn"))->trigger();
    }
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
