// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/WindowSystem.h"
#include "board/Module1.h"
#include "face/qt/Fonts.h"
#include "face/qt/FormBuilder.h"
#include "face/qt/MDIForm.h"
#include "face/qt/MenuHighlight.h"
#include "face/qt/ProgramIcon.h"
#include "face/qt/QuitOnTerminate.h"
#include "forms/Forms.h"
#include "forms/Language.h"
#include "forms/MakerInfo.h"
#include "platform/Services.h"
#include "platform/SystemServices.h"
#include "platform/qt/DesktopShell.h"
#include "platform/qt/QtMessageBox.h"
#include "program/UserLanguage.h"

namespace {

enum class Start { Run, Done, BadUsage, WriteFailed };

// An answer that did not reach its reader, on a full disk or a closed pipe, must not end as a success.
Start Answered(const QByteArray& program) {
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return Start::Done;
    }
    const int error = errno;
    std::fprintf(stderr, "%s: cannot write to the standard output%s%s\n", program.constData(),
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    return Start::WriteFailed;
}

struct CommandLine {
    Start start = Start::Run;
    QString platform; // the window system asked for with -platform, if any
};

// Reads --help and --version before any window system is reached, so both work
// without a display. Qt's own options (-platform, -style, ...) stay allowed.
CommandLine readCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : {"platform", "display", "style", "stylesheet", "qwindowgeometry", "qwindowtitle",
                             "qwindowicon", "session", "plugin", "platformtheme"}) {
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qtFlag(QString::fromLatin1(name));
        qtFlag.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtFlag);
    }
    const QByteArray program(AppInfo::ProgramName.data(),
                             static_cast<qsizetype>(AppInfo::ProgramName.size()));
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const std::string problem =
            parser.errorText().isEmpty()
                ? AppInfo::UnexpectedArgumentText(parser.positionalArguments().front().toStdString())
                : parser.errorText().toStdString();
        std::fprintf(stderr, "%s: %s\n%s\n", program.constData(), problem.c_str(),
                     AppInfo::TryHelpText().c_str());
        return {Start::BadUsage, {}};
    }
    if (parser.isSet(help)) {
        std::fputs(AppInfo::UsageText().c_str(), stdout);
        return {Answered(program), {}};
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", program.constData(), AppInfo::VersionText().c_str());
        return {Answered(program), {}};
    }
    return {Start::Run, parser.value(QStringLiteral("platform"))};
}

} // namespace

int main(int argc, char* argv[]) {
    // The learner's language, before anything is said or shown.
    SetLanguage(UserLanguage());
    const CommandLine commandLine = readCommandLine(argc, argv);
    switch (commandLine.start) {
    case Start::Done:
        return 0;
    case Start::BadUsage:
        return 2;
    case Start::WriteFailed:
        return 1;
    case Start::Run:
        break;
    }

    const auto app = OpenWindowSystem(argc, argv, commandLine.platform);
    const QString title = toQString(AppInfo::Title());
    QApplication::setApplicationName(title);
    QApplication::setApplicationVersion(QString::fromStdString(AppInfo::VersionText()));
    QApplication::setDesktopFileName(QString::fromUtf8(MakerInfo::AppId));
    installProgramIcon();
    installFontSubstitutes();
    installMenuHighlight();
    QuitOnTerminate quitOnTerminate;

    SystemServices system;
    QtMessageBox messages(title, toQString(MessageBoxButtonText()));
    DesktopShell desktopShell;
    Services services{system.registry(), system.launcher(), system.files(), messages,
                      system.shell() != nullptr ? *system.shell() : desktopShell};

    Module1 board;
    MDIForm frame(board, services);
    completeProgramIcon(frame);
    frame.showMaximized();
    return QApplication::exec();
}
