// SPDX-License-Identifier: MIT
#include "face/qt/ProgramIcon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <initializer_list>

#include "face/qt/BuiltInIcons.h"

namespace {

QIcon IconOf(std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        icon.addFile(QStringLiteral(":/icons/tavolin-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

// Waits for the frame's window to be exposed for the first time. The expose
// paints the frame and sends it to the screen; the timer runs after that.
class AfterFirstFrame : public QObject {
public:
    explicit AfterFirstFrame(QWidget& frame)
        : QObject(&frame)
        , m_frame(frame) {
        m_later.setSingleShot(true);
        connect(&m_later, &QTimer::timeout, this, [this] {
            QApplication::setWindowIcon(IconOf({16, 32, 48, 64, 128, 256}));
            deleteLater();
        });
        m_frame.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_frame && event->type() == QEvent::Show && m_frame.windowHandle() != nullptr) {
            m_frame.removeEventFilter(this);
            m_frame.windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && watched == m_frame.windowHandle() &&
                   m_frame.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            m_later.start(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_frame;
    QTimer m_later;
};

} // namespace

// The frame shows with the small sizes, built in: no picture file is read or decoded before its
// first frame. All six come once that frame is out.
void InstallProgramIcon() {
    QIcon icon;
    for (const IconPixels& pixels : BuiltInIcons()) {
        icon.addPixmap(QPixmap::fromImage(BuiltInIconImage(pixels)));
    }
    QApplication::setWindowIcon(icon);
}

QImage BuiltInIconImage(const IconPixels& pixels) {
    return {reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
            static_cast<qsizetype>(pixels.size) * 4, QImage::Format_ARGB32};
}

void CompleteProgramIcon(QWidget& frame) {
    new AfterFirstFrame(frame);
}
