// SPDX-License-Identifier: MIT
#include "face/qt/QuitOnTerminate.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, so it does nothing but write one byte; the notifier's slot does the
// quitting later, from the event loop.
void OnSignal(int /*signal*/) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[0], &byte, 1);
}

} // namespace

QuitOnTerminate::QuitOnTerminate(QObject* parent)
    : QObject(parent) {
    // Without the pair no handler is installed, and the null m_notifier tells the destructor that
    // there is nothing to undo.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        return;
    }
    m_notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(g_signalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Lets system calls that support it resume after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

QuitOnTerminate::~QuitOnTerminate() {
    if (m_notifier == nullptr) {
        return;
    }
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    // The handlers are already gone, so no signal can write to a closed descriptor; the notifier
    // goes while the descriptor it watches is still open.
    delete m_notifier;
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    g_signalPipe[0] = g_signalPipe[1] = -1;
}

#else

QuitOnTerminate::QuitOnTerminate(QObject* parent)
    : QObject(parent) {}

QuitOnTerminate::~QuitOnTerminate() = default;

#endif
