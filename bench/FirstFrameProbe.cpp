// SPDX-License-Identifier: MIT
// Loaded with LD_PRELOAD into a Qt program. When the program's first window has
// been exposed, painted and sent to the display, it prints one line to standard output,
//   first-frame-ms <milliseconds since TAVOLIN_LAUNCH_NS> peak-kib <VmHWM> cpu-ms <processor time>
// and ends the program with status 0. The processor time (user and system, all
// threads) moves less than the elapsed time when the machine is busy. Under
// valgrind --tool=callgrind it also writes a profile of all up to that moment.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double CpuMs() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

long PeakKib() {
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
        connect(&m_report, &QTimer::timeout, this, [this] {
            std::printf("first-frame-ms %.1f peak-kib %ld cpu-ms %.1f\n", m_frameMs, m_peakKib, m_cpuMs);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

protected:
    // The window paints its first frame and sends it to the display while it handles
    // its first expose: handled here and now, the frame is out when sendEvent returns,
    // whatever the program queues for later.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (m_seen || event->type() != QEvent::Expose || window == nullptr || !window->isExposed()) {
            return false;
        }
        m_seen = true;
        QCoreApplication::sendEvent(watched, event);
        const char* launch = std::getenv("TAVOLIN_LAUNCH_NS");
        const long long start = launch != nullptr ? std::atoll(launch) : 0;
        m_frameMs = static_cast<double>(NowNs() - start) / 1e6;
        m_peakKib = PeakKib();
        m_cpuMs = CpuMs();
        // Under callgrind: the instructions to the first frame, in a profile of their own.
        CALLGRIND_DUMP_STATS_AT("first frame");
        m_report.start(0);
        return true;
    }

private:
    bool m_seen = false;
    double m_frameMs = 0;
    long m_peakKib = 0;
    double m_cpuMs = 0;
    QTimer m_report;
};

void InstallProbe() {
    QCoreApplication::instance()->installEventFilter(new FirstFrame(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
