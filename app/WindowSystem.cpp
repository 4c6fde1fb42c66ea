// SPDX-License-Identifier: MIT
#include "app/WindowSystem.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

#include "forms/Diagnostics.h"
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

// The window systems that Qt will try, and the X display it connects to.
struct Target {
    QByteArray platform;
    bool x11 = false;
    bool wayland = false;
    QByteArray xDisplay;
};

Target TargetOf(const WindowRequest& request) {
    Target target;
    target.platform =
        request.platform.empty() ? qgetenv("QT_QPA_PLATFORM") : QByteArray::fromStdString(request.platform);
    target.x11 = target.platform.isEmpty() || target.platform.contains("xcb");
    target.wayland = target.platform.isEmpty() || target.platform.contains("wayland");
    target.xDisplay =
        request.display.empty() ? qgetenv("DISPLAY") : QByteArray::fromStdString(request.display);
    return target;
}

// Why no window could be opened, from what Qt was told to open.
std::string Reason(const Target& target) {
    if (!target.x11 && !target.wayland) {
        return AppInfo::WindowSystemFailedText(target.platform.toStdString());
    }
    std::vector<std::string> displays;
    if (target.x11 && !target.xDisplay.isEmpty()) {
        displays.push_back(target.xDisplay.toStdString());
    }
    const QByteArray waylandDisplay = target.wayland ? qgetenv("WAYLAND_DISPLAY") : QByteArray();
    if (!waylandDisplay.isEmpty()) {
        displays.push_back(waylandDisplay.toStdString());
    }
    if (displays.empty()) {
        return AppInfo::NoDisplaySetText();
    }
    return AppInfo::UnreachableDisplayText(displays.front(), displays.size() > 1 ? displays.back() : "");
}

// The line said when no window can be opened: the program's name and why.
QByteArray LineOf(const std::string& why) {
    const std::string_view name = AppInfo::ProgramName;
    return QByteArray(name.data(), static_cast<qsizetype>(name.size())) + ": " +
           QByteArray::fromStdString(why) + "\n";
}

// An X display that takes the connection and never answers holds Qt's opening of it for ever. A
// connection of its own, made beside Qt's, finds whether it answers at all: if neither has come
// through after a few seconds, the program ends with one line. A slow start on a display that does
// answer is left to take its time.
class AnswerWatch {
public:
    static constexpr std::chrono::seconds Patience{5};

    AnswerWatch(const QByteArray& display, QByteArray line) {
        if (display.isEmpty()) {
            return; // nothing to wait for: Qt finds at once that there is no display
        }
        std::thread([state = m_state, display] {
            xcb_disconnect(xcb_connect(display.constData(), nullptr));
            {
                const std::lock_guard<std::mutex> guard(state->lock);
                state->answered = true;
            }
            state->changed.notify_all();
        }).detach();
        m_watchdog = std::thread([state = m_state, line = std::move(line)] {
            std::unique_lock<std::mutex> guard(state->lock);
            if (!state->changed.wait_for(guard, Patience,
                                         [&state] { return state->answered || state->opened; })) {
                std::fputs(line.constData(), stderr);
                std::fflush(stderr);
                std::_Exit(1);
            }
        });
    }
    ~AnswerWatch() {
        if (!m_watchdog.joinable()) {
            return;
        }
        {
            const std::lock_guard<std::mutex> guard(m_state->lock);
            m_state->opened = true;
        }
        m_state->changed.notify_all();
        m_watchdog.join();
    }
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;
    AnswerWatch(AnswerWatch&&) = delete;
    AnswerWatch& operator=(AnswerWatch&&) = delete;

private:
    // Shared with the connection, which may outlive the watch when Qt's own came through first.
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        bool answered = false;
        bool opened = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::thread m_watchdog;
};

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

std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv, const WindowRequest& request) {
    Opening& opening = TheOpening();
    const Target target = TargetOf(request);
    {
        const std::lock_guard<std::mutex> guard(opening.lock);
        opening.line = LineOf(Reason(target));
        opening.previous = qInstallMessageHandler(HoldMessage);
    }
    std::unique_ptr<QApplication> application;
    {
        const AnswerWatch watch(
            target.x11 ? target.xDisplay : QByteArray(),
            LineOf(AppInfo::SilentDisplayText(target.xDisplay.toStdString(),
                                              static_cast<int>(AnswerWatch::Patience.count()))));
        application = std::make_unique<QApplication>(argc, argv);
    }
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> guard(opening.lock);
        qInstallMessageHandler(opening.previous);
        held.swap(opening.held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        opening.previous(message.type, context, message.text);
    }
    return application;
}
