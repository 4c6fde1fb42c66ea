// SPDX-License-Identifier: MIT
// Loaded with LD_PRELOAD into the program by soak.sh: drives the real frame as a
// user would, from its own event loop, and reports its memory as it goes.
//   TAVOLIN_SOAK_PLAN    "full": menu Start, switches 1 to 5, Clear, menu About,
//                        OK, menu Help, the help window's Exit (the default);
//                        "help": menu Help and the help window's Exit
//   TAVOLIN_SOAK_CYCLES  how many times the plan is run (1000)
//   TAVOLIN_SOAK_EVERY   a line every so many cycles (100)
//   TAVOLIN_SOAK_LEAVE   if set, ends the process at once instead of with menu Exit
// Prints "soak cycle <n> rss-kib <VmRSS> heap-kib <heap in use>" after cycle 0
// and every TAVOLIN_SOAK_EVERY cycles, then ends the program with menu Exit.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

long StatusKib(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(static_cast<qsizetype>(std::char_traits<char>::length(field)))
                .trimmed()
                .split(' ')
                .first()
                .toLong();
        }
    }
    return -1;
}

int EnvNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

QMainWindow* Frame() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("MDIForm")) {
            return qobject_cast<QMainWindow*>(widget);
        }
    }
    return nullptr;
}

// One step of the plan: false while what it clicks is not there yet.
using Step = std::function<bool()>;

// The menu item of that name in the frame's menu bar, owned by `owner` (the frame
// or a child), once the child window `gone` (if any) has closed.
Step Menu(const char* item, const char* owner, const char* gone = nullptr) {
    return [item, owner, gone] {
        QMainWindow* window = Frame();
        if (window == nullptr || !window->isVisible() ||
            (gone != nullptr && window->findChild<QWidget*>(QLatin1String(gone)) != nullptr)) {
            return false;
        }
        QMenuBar* bar = window->menuBar();
        for (QAction* action : bar->actions()) {
            if (action->objectName() == QLatin1String(item) && action->parent() != nullptr &&
                action->parent()->objectName() == QLatin1String(owner)) {
                const QPoint centre = bar->actionGeometry(action).center();
                QTest::mouseMove(bar, centre);
                QTest::mouseClick(bar, Qt::LeftButton, {}, centre);
                return true;
            }
        }
        return false;
    };
}

// The button of that name in the open child window `child`.
Step Button(const char* child, QString name) {
    return [child, name = std::move(name)] {
        QMainWindow* window = Frame();
        QWidget* content = window != nullptr ? window->findChild<QWidget*>(QLatin1String(child)) : nullptr;
        auto* target = content != nullptr ? content->findChild<QPushButton*>(name) : nullptr;
        if (target == nullptr || !target->isVisible()) {
            return false;
        }
        QTest::mouseClick(target, Qt::LeftButton);
        return true;
    };
}

std::vector<Step> PlanOf(const QByteArray& name) {
    std::vector<Step> plan;
    if (name != "help") {
        plan.push_back(Menu("mnuStart", "MDIForm"));
        for (int n = 1; n <= 5; ++n) {
            plan.push_back(Button("frmlights", QStringLiteral("Command%1").arg(n)));
        }
        plan.push_back(Button("frmlights", QStringLiteral("Command33")));
        plan.push_back(Menu("mnuAbout", "MDIForm"));
        plan.push_back(Button("frmAbout", QStringLiteral("cmdOK")));
    }
    plan.push_back(Menu("mnuHelp", "MDIForm", "frmAbout"));
    plan.push_back(Menu("mnuExit", "frmHelp1"));
    return plan;
}

class Soak : public QObject {
public:
    explicit Soak(QObject* parent)
        : QObject(parent)
        , m_plan(PlanOf(qgetenv("TAVOLIN_SOAK_PLAN")))
        , m_cycles(EnvNumber("TAVOLIN_SOAK_CYCLES", 1000))
        , m_every(EnvNumber("TAVOLIN_SOAK_EVERY", 100)) {
        // One step a turn of the event loop, so that every queued call, deletion
        // and repaint of the last step is done before the next.
        connect(&m_tick, &QTimer::timeout, this, &Soak::Next);
        m_tick.start(0);
    }

private:
    void Next() {
        if (m_step == 0 && m_cycle % m_every == 0 && m_reported != m_cycle) {
            m_reported = m_cycle;
            const struct mallinfo2 heap = mallinfo2();
            std::printf("soak cycle %d rss-kib %ld heap-kib %zu\n", m_cycle, StatusKib("VmRSS:"),
                        heap.uordblks / 1024);
            std::fflush(stdout);
        }
        if (m_cycle == m_cycles) {
            m_tick.stop();
            if (qEnvironmentVariableIsSet("TAVOLIN_SOAK_LEAVE")) {
                // Nothing is freed: a heap profiler's "leaked" is then all that was in use at the end.
                std::_Exit(0);
            }
            if (!Menu("mnuExit", "MDIForm")()) {
                std::fputs("soak: menu Exit is not in the menu bar\n", stderr);
                QCoreApplication::exit(1);
            }
            return;
        }
        if (!m_plan.at(m_step)()) {
            if (++m_waits > 1000) {
                std::fprintf(stderr, "soak: step %zu of cycle %d found nothing to click\n", m_step, m_cycle);
                for (QWidget* w : Frame()->findChildren<QWidget*>())
                    if (w->objectName().startsWith("frm"))
                        std::fprintf(stderr, "  open %s\n", qPrintable(w->objectName()));
                for (QAction* a : Frame()->menuBar()->actions())
                    std::fprintf(stderr, "  bar %s\n", qPrintable(a->objectName()));
                QCoreApplication::exit(1);
            }
            return;
        }
        m_waits = 0;
        if (++m_step == m_plan.size()) {
            m_step = 0;
            ++m_cycle;
        }
    }

    std::vector<Step> m_plan;
    int m_cycles;
    int m_every;
    int m_cycle = 0;
    int m_reported = -1;
    std::size_t m_step = 0;
    int m_waits = 0;
    QTimer m_tick;
};

void StartSoak() {
    new Soak(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartSoak)
