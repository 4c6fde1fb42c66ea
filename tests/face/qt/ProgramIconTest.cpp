// SPDX-License-Identifier: MIT
// The icon the frame first shows with is built into the program: its pixels must be those of
// the icon files shipped for the desktop, which the frame takes once it has shown.
#include <QImage>
#include <QTest>

#include "face/qt/BuiltInIcons.h"
#include "face/qt/ProgramIcon.h"

class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void BuiltInSizesAreTheShippedFiles() {
        QCOMPARE(BuiltInIcons().size(), std::size_t{3});
        for (const IconPixels& pixels : BuiltInIcons()) {
            const QString file = QStringLiteral(TAVOLIN_ICONS "/tavolin-%1.png").arg(pixels.size);
            const QImage shipped = QImage(file).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!shipped.isNull(), qPrintable(file));
            QCOMPARE(BuiltInIconImage(pixels), shipped);
        }
    }
};

QTEST_GUILESS_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"
