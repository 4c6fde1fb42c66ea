#include <QApplication>
#include <QIcon>

#include "platform/qt/DesktopShell.h"
#include "face/qt/Fonts.h"
#include "face/qt/MDIForm.h"
#include "forms/MakerInfo.h"
#include "board/Module1.h"
#include "platform/qt/QtMessageBox.h"
#include "face/qt/QuitOnTerminate.h"
#include "platform/Services.h"
#include "platform/SystemServices.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(MakerInfo::ApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(MakerInfo::VersionMajor)
                                            .arg(MakerInfo::VersionMinor)
                                            .arg(MakerInfo::VersionRevision));
    QApplication::setDesktopFileName(QString::fromUtf8(MakerInfo::AppId));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/tavolin-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    installFontSubstitutes();
    QuitOnTerminate quitOnTerminate;

    SystemServices system;
    QtMessageBox messages(QString::fromUtf8(MakerInfo::ApplicationTitle));
    DesktopShell desktopShell;
    Services services{system.registry(), system.launcher(), system.files(), messages,
                      system.shell() != nullptr ? *system.shell() : desktopShell};

    Module1 board;
    MDIForm frame(board, services);
    frame.showMaximized();
    return QApplication::exec();
}
