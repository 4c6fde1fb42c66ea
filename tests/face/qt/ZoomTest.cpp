// SPDX-License-Identifier: MIT
// The frame's zoom, its scrolled children and its keys, on a screen that the
// system already draws at twice the size (offscreen: 400 x 300 of Qt's pixels).
#include <algorithm>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include "face/qt/Fonts.h"
#include "face/qt/ScrolledChild.h"
#include "tests/common/FrameDriver.h"

namespace {

const QString Board = QStringLiteral("frmlights");
const QString Help = QStringLiteral("frmHelp1");
const QString Welcome = QStringLiteral("frmWelcome");

// The frame shown and active, with the board open and switch 1 focused.
struct Program : FrameDriver {
    Program() {
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        click(QStringLiteral("mnuStart"));
        QTRY_COMPARE(QApplication::focusWidget(), switchButton(1));
    }
    void keys(const QKeySequence& keys) {
        QTest::keySequence(QApplication::focusWidget(), keys);
        settle();
    }
    [[nodiscard]] QLabel* label(const QString& window, const QString& name) const {
        return child(window)->findChild<QLabel*>(name);
    }
    [[nodiscard]] QWidget* control(const QString& window, const QString& name) const {
        return child(window)->findChild<QWidget*>(name);
    }
    [[nodiscard]] QScrollArea* scroller(const QString& window) const {
        return qobject_cast<QScrollArea*>(sub(window)->widget());
    }
    void wheel(QWidget* over, int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
        settle();
    }
};

const QKeySequence ZoomIn(Qt::CTRL | Qt::Key_Plus);
const QKeySequence ZoomInEqual(Qt::CTRL | Qt::Key_Equal);
const QKeySequence ZoomOut(Qt::CTRL | Qt::Key_Minus);
const QKeySequence ZoomNormal(Qt::CTRL | Qt::Key_0);

// What a control shows of its design: its place and size, and its font's size.
struct Look {
    QRect geometry;
    qreal points;
    friend bool operator==(const Look&, const Look&) = default;
};

Look lookOf(const QWidget* widget) {
    return {widget->geometry(), widget->font().pointSizeF()};
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void keysStepThroughTheTable_data();
    void keysStepThroughTheTable();
    void wheelWithCtrlZoomsAndWithoutScrolls();
    void controlsScaleWithTheZoom_data();
    void controlsScaleWithTheZoom();
    void ctrl0GivesBackTheDesign();
    void marksStandOverTheirDigits_data();
    void marksStandOverTheirDigits();
    void frameAsksNoMoreThanTheScreen();
    void boardScrollsAndTheFocusedSwitchIsInView_data();
    void boardScrollsAndTheFocusedSwitchIsInView();
    void restoredHelpScrollsToAllItsText();
    void minimizedHelpGivesWayToTheBoard();
    void aboutShowsAllOfItselfUnscrolled_data();
    void aboutShowsAllOfItselfUnscrolled();
    void ctrlF6GoesThroughEveryChild_data();
    void ctrlF6GoesThroughEveryChild();
};

void ZoomTest::keysStepThroughTheTable_data() {
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<int>("percent");
    QTest::newRow("Ctrl+Plus") << QList<QKeySequence>{ZoomIn} << 110;
    QTest::newRow("Ctrl+= twice") << QList<QKeySequence>{ZoomInEqual, ZoomInEqual} << 125;
    QTest::newRow("Ctrl+Minus") << QList<QKeySequence>{ZoomOut} << 90;
    QTest::newRow("Ctrl+Minus past the smallest") << QList<QKeySequence>(8, ZoomOut) << 50;
    QTest::newRow("Ctrl+Plus past the largest") << QList<QKeySequence>(14, ZoomIn) << 300;
    QTest::newRow("Ctrl+0 after steps") << QList<QKeySequence>{ZoomIn, ZoomIn, ZoomOut, ZoomNormal} << 100;
}

void ZoomTest::keysStepThroughTheTable() {
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(int, percent);
    Program program;
    for (const QKeySequence& each : keys) {
        program.keys(each);
    }
    QCOMPARE(program.frame.zoom().Percent(), percent);
    // The readout is 375 twips high, 25 pixels at 100 %, and taller where its line needs more.
    QLabel* readout = program.label(Board, "Label1");
    QCOMPARE(readout->height(),
             std::max(qRound(25.0 * percent / 100), readout->heightForWidth(readout->width())));
}

// Qt hands a wheel turn over a control on to the window behind it (only the
// window system's own turns: a test's goes straight to the scrolled window).
void ZoomTest::wheelWithCtrlZoomsAndWithoutScrolls() {
    Program program;
    QWidget* over = program.scroller(Board)->viewport();
    program.wheel(over, 120, Qt::ControlModifier);
    QCOMPARE(program.frame.zoom().Percent(), 110);
    program.wheel(over, -240, Qt::ControlModifier);
    QCOMPARE(program.frame.zoom().Percent(), 90);
    // A touch pad's finer turns add up to a notch.
    program.wheel(over, 60, Qt::ControlModifier);
    QCOMPARE(program.frame.zoom().Percent(), 90);
    program.wheel(over, 60, Qt::ControlModifier);
    QCOMPARE(program.frame.zoom().Percent(), 100);
    // Over the frame's empty area too.
    program.wheel(program.frame.area()->viewport(), 120, Qt::ControlModifier);
    QCOMPARE(program.frame.zoom().Percent(), 110);
    // Without Ctrl the wheel scrolls the board as ever, and the zoom stays.
    program.wheel(over, -120, Qt::NoModifier);
    QCOMPARE(program.frame.zoom().Percent(), 110);
}

void ZoomTest::controlsScaleWithTheZoom_data() {
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<qreal>("points"); // 0: the window's font
    const QList<QKeySequence> to200(5, ZoomIn);
    const QList<QKeySequence> to50(5, ZoomOut);
    // The binary readout: 3840, 4080, 7335 x 375 twips, 18 points.
    QTest::newRow("200 %: binary readout") << to200 << Board << "Label1" << QRect(512, 544, 978, 50) << 36.0;
    QTest::newRow("50 %: binary readout") << to50 << Board << "Label1" << QRect(128, 136, 245, 13) << 9.0;
    // Switch 22's wide button: 7560, 1080, 435 x 375 twips, in the window's 8.25 points.
    QTest::newRow("200 %: wide button") << to200 << Board << "Command22" << QRect(1008, 144, 58, 50) << 16.5;
    QTest::newRow("50 %: wide button") << to50 << Board << "Command22" << QRect(252, 36, 15, 13) << 4.125;
    // Lamp 5's box: 8040, 2160, 375 x 375 twips.
    QTest::newRow("200 %: lamp box") << to200 << Board << "Picture5" << QRect(1072, 288, 50, 50) << 0.0;
    QTest::newRow("50 %: lamp box") << to50 << Board << "Picture5" << QRect(268, 72, 13, 13) << 0.0;
    // A window opened after the zoom takes it: help's first paragraph, 12 points bold.
    QTest::newRow("200 %: help opened later") << to200 << Help << "Label2" << QRect() << 24.0;
    QTest::newRow("50 %: help opened later") << to50 << Help << "Label2" << QRect() << 6.0;
}

void ZoomTest::controlsScaleWithTheZoom() {
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(qreal, points);
    Program program;
    for (const QKeySequence& each : keys) {
        program.keys(each);
    }
    if (window == Help) {
        program.click(QStringLiteral("mnuHelp"));
    }
    QWidget* control = program.control(window, name);
    QVERIFY(control != nullptr);
    if (!geometry.isNull()) {
        // A label is taller than designed where its lines need more.
        const auto* label = qobject_cast<QLabel*>(control);
        if (label != nullptr && label->wordWrap()) {
            geometry.setHeight(std::max(geometry.height(), label->heightForWidth(geometry.width())));
        }
        QCOMPARE(control->geometry(), geometry);
    }
    if (points > 0) {
        QCOMPARE(control->font().pointSizeF(), points);
    }
    if (name.startsWith(QLatin1String("Picture"))) {
        // The 19-pixel lamp keeps its share of the box.
        const int side = qRound(19 * program.frame.zoom().Percent() / 100.0);
        QCOMPARE(static_cast<QLabel*>(control)->pixmap().size(), QSize(side, side));
    }
}

void ZoomTest::ctrl0GivesBackTheDesign() {
    Program program;
    program.click(QStringLiteral("frmlights:Command5"));
    const QStringList names{"Label1", "Label5", "Label2", "Label6", "Command5", "Command33", "Picture5"};
    QList<Look> before;
    for (const QString& name : names) {
        before << lookOf(program.control(Board, name));
    }
    const QImage lit = program.label(Board, "Picture5")->pixmap().toImage();
    const QSize room = program.child(Board)->minimumSize();

    for (const QKeySequence& each : {ZoomIn, ZoomIn, ZoomIn, ZoomOut, ZoomIn}) {
        program.keys(each);
    }
    QVERIFY(program.label(Board, "Picture5")->pixmap().toImage() != lit);
    program.keys(ZoomNormal);

    QCOMPARE(program.frame.zoom(), Zoom());
    for (qsizetype i = 0; i < names.size(); ++i) {
        QCOMPARE(lookOf(program.control(Board, names.at(i))), before.at(i));
    }
    QCOMPARE(program.label(Board, "Picture5")->pixmap().toImage(), lit);
    QCOMPARE(program.child(Board)->minimumSize(), room);
}

void ZoomTest::marksStandOverTheirDigits_data() {
    QTest::addColumn<int>("zoomSteps"); // Ctrl+Plus (positive) or Ctrl+Minus presses
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("digitsBefore");
    QTest::addColumn<QString>("text");
    const QList<std::tuple<const char*, int, const char*>> marks{
        {"Label5", 0, "32"}, {"Label4", 8, "24"}, {"Label3", 16, "16"}, {"Label2", 24, "8"}};
    for (const auto& [steps, zoom] : QList<std::pair<int, const char*>>{{0, "100"}, {5, "200"}, {-5, "50"}}) {
        for (const auto& [mark, before, text] : marks) {
            QTest::addRow("%s %%, %s", zoom, mark) << steps << mark << before << text;
        }
    }
}

// Measured in the readout's own font: the middle of the mark's text stands over
// the middle of its switch's digit, whatever the digits' width.
void ZoomTest::marksStandOverTheirDigits() {
    QFETCH(int, zoomSteps);
    QFETCH(QString, mark);
    QFETCH(int, digitsBefore);
    QFETCH(QString, text);
    Program program;
    for (int i = 0; i < std::abs(zoomSteps); ++i) {
        program.keys(zoomSteps > 0 ? ZoomIn : ZoomOut);
    }
    const QLabel* readout = program.label(Board, "Label1");
    const QLabel* label = program.label(Board, mark);
    QCOMPARE(label->text(), text);
    const QFontMetricsF digits(readout->font());
    const qreal digit = readout->x() + digits.horizontalAdvance(QString(digitsBefore, QLatin1Char('0'))) +
                        digits.horizontalAdvance(QLatin1Char('0')) / 2;
    const qreal middle = label->x() + QFontMetricsF(label->font()).horizontalAdvance(label->text()) / 2;
    QVERIFY2(std::abs(middle - digit) <= 1.0,
             qPrintable(QStringLiteral("mark at %1, digit at %2").arg(middle).arg(digit)));
    // Whole and on its designed line, above the readout.
    QVERIFY(label->y() < readout->y());
    QCOMPARE(label->y(), qRound(3840 / 15.0 * program.frame.zoom().Percent() / 100));
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

// The system draws the screen at twice the size: a restored frame still fits on it.
void ZoomTest::frameAsksNoMoreThanTheScreen() {
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.frame));
    const QSize screen = program.frame.screen()->availableGeometry().size();
    QVERIFY2(screen.width() < 769 || screen.height() < 537,
             "the screen holds a whole board: nothing to check");
    const QSize least = program.frame.minimumSizeHint().expandedTo(program.frame.minimumSize());
    QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                            .arg(least.width())
                            .arg(least.height())
                            .arg(screen.width())
                            .arg(screen.height())));
}

void ZoomTest::boardScrollsAndTheFocusedSwitchIsInView_data() {
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("100 %") << 0;
    QTest::newRow("200 %") << 5;
}

void ZoomTest::boardScrollsAndTheFocusedSwitchIsInView() {
    QFETCH(int, zoomSteps);
    Program program;
    program.frame.resize(program.frame.screen()->availableGeometry().size() / 2);
    for (int i = 0; i < zoomSteps; ++i) {
        program.keys(ZoomIn);
    }
    QScrollArea* board = program.scroller(Board);
    QTRY_VERIFY(board->horizontalScrollBar()->isVisible());
    QVERIFY(board->verticalScrollBar()->isVisible());
    const WindowLayout& layout = qobject_cast<ScrolledChild*>(board)->layout();
    const int margin = layout.focusMargin;
    // Along the bottom row with the arrow keys, then every further stop of the tab order: each in
    // view with the room beside it, as far as the content has that room.
    QList<int> keys(15, Qt::Key_Left);
    keys << QList<int>(17, Qt::Key_Tab);
    for (const int key : keys) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(board->isAncestorOf(focus));
        const QRect seen(focus->mapTo(board->viewport(), QPoint(0, 0)), focus->size());
        const QRect content(board->widget()->mapTo(board->viewport(), QPoint(0, 0)), board->widget()->size());
        QVERIFY2(
            board->viewport()->rect().contains(seen.adjusted(-margin, -margin, margin, margin) & content),
            qPrintable(focus->objectName()));
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command33"));
    // A notch of the wheel moves the board by three of the layout's steps, as the window system's
    // setting asks.
    QScrollBar* bar = board->verticalScrollBar();
    bar->setValue(0);
    program.wheel(board->viewport(), -120, Qt::NoModifier);
    QCOMPARE(bar->value(), std::min({QApplication::wheelScrollLines() * layout.scrollStep, bar->pageStep(),
                                     bar->maximum()}));
}

// Restored to its designed size, help is smaller than its text, all the more at 125 %.
void ZoomTest::restoredHelpScrollsToAllItsText() {
    Program program;
    program.keys(ZoomIn);
    program.keys(ZoomIn);
    program.click(QStringLiteral("mnuHelp"));
    program.sub(Help)->showNormal();
    FrameDriver::settle();
    QScrollArea* help = program.scroller(Help);
    QTRY_VERIFY(help->verticalScrollBar()->isVisible());
    const QList<QLabel*> labels = help->widget()->findChildren<QLabel*>();
    QVERIFY(labels.size() >= 9);
    for (QLabel* label : labels) {
        QVERIFY2(QRect(QPoint(0, 0), help->widget()->size()).contains(label->geometry()),
                 qPrintable(label->objectName()));
        help->ensureWidgetVisible(label, 0, 0);
        const QRect seen(label->mapTo(help->viewport(), QPoint(0, 0)), label->size());
        const QRect room = help->viewport()->rect();
        const bool fits = seen.width() <= room.width() && seen.height() <= room.height();
        QVERIFY2(fits ? room.contains(seen) : room.intersects(seen), qPrintable(label->objectName()));
    }
}

void ZoomTest::minimizedHelpGivesWayToTheBoard() {
    Program program;
    program.click(QStringLiteral("mnuHelp"));
    QCOMPARE(program.menu(), QStringList{"Exit"});
    program.sub(Help)->showMinimized();
    FrameDriver::settle();
    QCOMPARE(program.frame.area()->activeSubWindow(), program.sub(Board));
    QCOMPARE(program.menu(), QStringList({"Start", "Help", "About", "Exit"}));
    QTRY_VERIFY(program.child(Board)->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(program.sub(Help)->isMinimized());
    // The board is in reach of the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(program.module.State().SwitchState.at(0));
    // Brought back, help has its menu again.
    program.click(QStringLiteral("activate:frmHelp1"));
    QCOMPARE(program.menu(), QStringList{"Exit"});
}

void ZoomTest::aboutShowsAllOfItselfUnscrolled_data() {
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::newRow("100 %") << QList<QKeySequence>();
    QTest::newRow("200 %") << QList<QKeySequence>(5, ZoomIn);
    QTest::newRow("50 %") << QList<QKeySequence>(5, ZoomOut);
}

void ZoomTest::aboutShowsAllOfItselfUnscrolled() {
    QFETCH(QList<QKeySequence>, keys);
    Program program;
    program.click(QStringLiteral("mnuAbout"));
    QStringList unseen = program.unseen(QStringLiteral("frmAbout"));
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(", ")));
    // Zoomed while open, it grows or shrinks with its controls.
    for (const QKeySequence& each : keys) {
        program.keys(each);
    }
    unseen = program.unseen(QStringLiteral("frmAbout"));
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(", ")));
}

void ZoomTest::ctrlF6GoesThroughEveryChild_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QStringList>("visits");
    QTest::newRow("Ctrl+F6") << QKeySequence(Qt::CTRL | Qt::Key_F6) << QStringList{Welcome, Board, Help};
    QTest::newRow("Ctrl+Shift+F6") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)
                                   << QStringList{Board, Welcome, Help};
}

void ZoomTest::ctrlF6GoesThroughEveryChild() {
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, visits);
    Program program;
    program.click(QStringLiteral("mnuHelp"));
    QStringList seen;
    for (qsizetype i = 0; i < visits.size(); ++i) {
        program.keys(keys);
        const QString active = program.frame.area()->activeSubWindow()->widget()->objectName();
        seen << active;
        // The menu follows: help's own while help is in front.
        QCOMPARE(program.menu().size() == 1, active == Help);
    }
    QCOMPARE(seen, visits);
}

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ZoomTest.moc"
