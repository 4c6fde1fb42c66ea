// SPDX-License-Identifier: MIT
#include "app/WindowSystem.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

#include "forms/Forms.h"

namespace {

// A copy of one message. The context's category pointer need not outlive the handler call, so its
// bytes are copied here.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The message handler is a plain function: what it needs lives here while the window system opens.
struct Opening {
    // Qt may call the handler from any thread, so the lock covers the fields below while the
    // handler is installed.
    std::mutex lock;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    QByteArray line; // the one line said when no window can be opened
};

Opening& TheOpening() {
    static Opening opening;
    return opening;
}

// Why no window could be opened, from what Qt was told to open.
QByteArray Reason(const QString& platformOption) {
    // The option wins over the environment variable. With neither set, Qt chooses by itself, so an
    // empty name counts as both X11 and Wayland below.
    const QByteArray platform =
        platformOption.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformOption.toLocal8Bit();
    const bool x11 = platform.isEmpty() || platform.contains("xcb");
    const bool wayland = platform.isEmpty() || platform.contains("wayland");
    if (!x11 && !wayland) {
        return "the window system \"" + platform + "\" could not be started";
    }
    QByteArrayList displays;
    const auto add = [&displays](bool used, const char* variable) {
        const QByteArray display = used ? qgetenv(variable) : QByteArray();
        if (!display.isEmpty()) {
            displays << '"' + display + '"';
        }
    };
    add(x11, "DISPLAY");
    add(wayland, "WAYLAND_DISPLAY");
    if (displays.isEmpty()) {
        return "no display is set";
    }
    // With no platform named, DISPLAY=:99 and WAYLAND_DISPLAY=wayland-0 this gives: no display
    // ":99" or "wayland-0" could be reached.
    return "no display " + displays.join(" or ") + " could be reached";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Opening& opening = TheOpening();
    const std::lock_guard<std::mutex> guard(opening.lock);
    // Qt aborts once the handler returns from a fatal message, so the process must end in here.
    // _Exit runs no destructors or exit handlers, and the messages held so far are dropped.
    if (type == QtFatalMsg) {
        std::fputs(opening.line.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    opening.held.push_back({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv, const QString& platform) {
    Opening& opening = TheOpening();
    {
        const std::lock_guard<std::mutex> guard(opening.lock);
        const std::string_view program = AppInfo::ProgramName;
        // Built before the handler is installed, so that a fatal message finds the line ready.
        opening.line = QByteArray(program.data(), static_cast<qsizetype>(program.size())) +
                       ": cannot open a window: " + Reason(platform) + "\n";
        opening.previous = qInstallMessageHandler(HoldMessage);
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    std::vector<HeldMessage> held;
    {
        // The list is taken out under the lock but replayed after it is released, so the previous
        // handler runs without it.
        const std::lock_guard<std::mutex> guard(opening.lock);
        qInstallMessageHandler(opening.previous);
        held.swap(opening.held);
    }
    for (const HeldMessage& message : held) {
        // File, line and function were not kept. An empty category goes back as null.
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        opening.previous(message.type, context, message.text);
    }
    return application;
}
