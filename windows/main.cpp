/*
 * Starts the Qt program: sets the application's identity, icon and fonts, wires the services to
 * the main window and runs the event loop until it quits. The QApplication comes first because the
 * widgets need it. Board and services are handed to the frame and declared before it, so they are
 * destroyed after it.
 */
#include <QApplication>
#include <QIcon>

#include "DesktopShell.h"
#include "Fonts.h"
#include "MDIForm.h"
#include "MakerInfo.h"
#include "Module1.h"
#include "QtMessageBox.h"
#include "QuitOnTerminate.h"
#include "Services.h"
#include "SystemServices.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(MakerInfo::ApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(MakerInfo::VersionMajor)
                                            .arg(MakerInfo::VersionMinor)
                                            .arg(MakerInfo::VersionRevision));
    QApplication::setDesktopFileName(QString::fromUtf8(MakerInfo::AppId));
    QIcon icon;
    // Adding several sizes lets Qt pick a close match instead of scaling one image.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/tavolin-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    installFontSubstitutes();
    QuitOnTerminate quitOnTerminate;

    SystemServices system;
    QtMessageBox messages;
    DesktopShell desktopShell;
    // The system's own shell is used where there is one; a null pointer selects desktopShell
    // instead.
    Services services{system.registry(), system.launcher(), system.files(), messages,
                      system.shell() != nullptr ? *system.shell() : desktopShell};

    Module1 board;
    MDIForm frame(board, services);
    frame.showMaximized();
    return QApplication::exec();
}
