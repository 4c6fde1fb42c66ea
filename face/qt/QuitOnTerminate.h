// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into an ordinary quit of the event loop, so that the
// program ends cleanly (windows destroyed, exit code 0) when a session or a
// script asks it to. Only one may exist; it does nothing where there are no
// such signals.
class QuitOnTerminate : public QObject {
    Q_OBJECT

public:
    explicit QuitOnTerminate(QObject* parent = nullptr);
    ~QuitOnTerminate() override;
    QuitOnTerminate(const QuitOnTerminate&) = delete;
    QuitOnTerminate& operator=(const QuitOnTerminate&) = delete;
    QuitOnTerminate(QuitOnTerminate&&) = delete;
    QuitOnTerminate& operator=(QuitOnTerminate&&) = delete;

private:
    QSocketNotifier* m_notifier = nullptr;
};
