// SPDX-License-Identifier: MIT
#include <QApplication>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/WindowSystem.h"
#include "board/Module1.h"
#include "face/qt/Fonts.h"
#include "face/qt/FormBuilder.h"
#include "face/qt/FrameWindow.h"
#include "face/qt/MenuHighlight.h"
#include "face/qt/ProgramIcon.h"
#include "face/qt/QuitOnTerminate.h"
#include "face/qt/ToolkitTranslator.h"
#include "forms/Diagnostics.h"
#include "forms/Forms.h"
#include "forms/Language.h"
#include "forms/MakerInfo.h"
#include "platform/Services.h"
#include "platform/SystemServices.h"
#include "platform/qt/DesktopShell.h"
#include "platform/qt/QtMessageBox.h"
#include "program/CommandLine.h"
#include "program/UserLanguage.h"

namespace {

// What ReadArguments tells main to do: Run goes on to open the window, while the others end the
// program with status 0 for Done, 2 for BadUsage and 1 for WriteFailed.
enum class Start { Run, Done, BadUsage, WriteFailed };

// An answer that did not reach its reader, on a full disk or a closed pipe, must not end as a success.
Start Answered(const QByteArray& program) {
    // A call that succeeds need not reset errno, so a value left from earlier work could be named
    // as the cause of this failure.
    errno = 0;
    // Standard output is buffered, so a failed write may show only at the flush. The flush can
    // also succeed after an earlier write has failed, which ferror still remembers.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return Start::Done;
    }
    // Kept at once, before other library calls can change it. It is 0 when the failure came before
    // errno was cleared, and the message then gets an empty cause.
    const int error = errno;
    std::fprintf(stderr, "%s: %s\n", program.constData(),
                 AppInfo::OutputFailedText(error != 0 ? std::strerror(error) : "").c_str());
    return Start::WriteFailed;
}

// The window system's own options (-platform, -style, ...), which stay allowed.
constexpr std::array<std::string_view, 10> QtValuedOptions{
    "platform",     "display",     "style",   "stylesheet", "qwindowgeometry",
    "qwindowtitle", "qwindowicon", "session", "plugin",     "platformtheme"};
constexpr std::array<std::string_view, 5> QtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The window request is filled in only for Run; with each other start it stays empty.
struct CommandLine {
    Start start = Start::Run;
    WindowRequest window;
};

// Reads --help and --version before any window system is reached, so both work without a display.
// The arguments are taken as the bytes they are: what cannot be shown is shown escaped.
CommandLine ReadArguments(int argc, char* argv[]) {
    // Leaves out the program's name: with argc 3 this copies arguments 1 and 2. With argc 0 the
    // min keeps the range empty instead of starting past its end.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const CommandLineRequest request = ReadCommandLine(arguments, {QtValuedOptions, QtFlags});
    // A string_view promises no closing zero, which %s needs; the QByteArray copy has one.
    const QByteArray program(AppInfo::ProgramName.data(),
                             static_cast<qsizetype>(AppInfo::ProgramName.size()));
    switch (request.action) {
    case CommandLineRequest::Action::Refuse:
        std::fprintf(stderr, "%s: %s\n%s\n", program.constData(), request.problem.c_str(),
                     AppInfo::TryHelpText().c_str());
        return {Start::BadUsage, {}};
    case CommandLineRequest::Action::Help:
        std::fputs(AppInfo::UsageText().c_str(), stdout);
        // Called after the text is written, since the results of fputs and printf are not looked
        // at here.
        return {Answered(program), {}};
    case CommandLineRequest::Action::Version:
        std::printf("%s %s\n", program.constData(), AppInfo::VersionText().c_str());
        return {Answered(program), {}};
    case CommandLineRequest::Action::Run:
        break;
    }
    return {Start::Run,
            {std::string(request.WindowSystemValue("platform")),
             std::string(request.WindowSystemValue("display"))}};
}

} // namespace

int main(int argc, char* argv[]) {
    // The learner's language, before anything is said or shown.
    SetLanguage(UserLanguage());
    const CommandLine commandLine = ReadArguments(argc, argv);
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

    // Declared before the widgets, so it is destroyed after them: Qt needs the application object
    // for as long as a widget exists.
    const auto app = OpenWindowSystem(argc, argv, commandLine.window);
    const QString title = ToQString(AppInfo::Title());
    QApplication::setApplicationName(title);
    QApplication::setApplicationVersion(QString::fromStdString(AppInfo::VersionText()));
    QApplication::setDesktopFileName(QString::fromUtf8(MakerInfo::AppId));
    InstallProgramIcon();
    InstallFontSubstitutes();
    InstallMenuHighlight();
    InstallToolkitTexts();
    QuitOnTerminate quitOnTerminate;

    SystemServices system;
    QtMessageBox messages(title, ToQString(MessageBoxButtonText()));
    DesktopShell desktopShell;
    // The system's own shell comes first; desktopShell steps in when SystemShell gives null.
    Services services{system.SystemRegistry(), system.Launcher(), system.Files(), messages,
                      system.SystemShell() != nullptr ? *system.SystemShell() : desktopShell};

    // Declared before the frame that is built on it, so it outlives the frame.
    Module1 board;
    FrameWindow frame(board, services);
    CompleteProgramIcon(frame);
    frame.showMaximized();
    return QApplication::exec();
}
