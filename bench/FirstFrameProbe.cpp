// SPDX-License-Identifier: MIT
// Loaded with LD_PRELOAD into a Qt program. When the program's first window has
// been exposed and painted, it prints one line to standard output,
//   first-frame-ms <milliseconds since TAVOLIN_LAUNCH_NS> peak-kib <VmHWM>
// and ends the program with status 0.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long peakKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

class FirstFrame : public QObject {
public:
    explicit FirstFrame(QObject* parent)
        : QObject(parent) {
        m_report.setSingleShot(true);
        connect(&m_report, &QTimer::timeout, this, [] {
            const char* launch = std::getenv("TAVOLIN_LAUNCH_NS");
            const long long start = launch != nullptr ? std::atoll(launch) : 0;
            std::printf("first-frame-ms %.1f peak-kib %ld\n", static_cast<double>(nowNs() - start) / 1e6,
                        peakKib());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!m_seen && event->type() == QEvent::Expose && window != nullptr && window->isExposed()) {
            m_seen = true;
            // The expose event paints and flushes the frame; report once it has been handled.
            m_report.start(0);
        }
        return false;
    }

private:
    bool m_seen = false;
    QTimer m_report;
};

void installProbe() {
    QCoreApplication::instance()->installEventFilter(new FirstFrame(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
