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
#include <QTest>
#include <QWheelEvent>

#include "face/qt/Fonts.h"
#include "face/qt/ScrolledChild.h"
#include "tests/common/FrameDriver.h"

namespace {

// Drives the zoom of the whole frame with keys and wheel turns and compares the outcome in pixels,
// points and pictures, then checks scrolling and the change between child windows. Every test
// builds its own frame, mostly through Program, which leaves the board open with switch 1 focused;
// keys go to whatever has the focus, so that start matters. Expected places come from the design
// in twips, 15 to a pixel, times the zoom and rounded. The scale factor of the screen is set in
// main() before the application exists. These constants are the names under which the child
// windows are looked up.
const QString Board = QStringLiteral("frmlights");
const QString Help = QStringLiteral("frmHelp1");
const QString Welcome = QStringLiteral("frmWelcome");

// The frame shown and active, with the board open and switch 1 focused.
struct Program : FrameDriver {
    Program() {
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        Click(QStringLiteral("mnuStart"));
        QTRY_COMPARE(QApplication::focusWidget(), SwitchButton(1));
    }
    void Keys(const QKeySequence& keys) {
        QTest::keySequence(QApplication::focusWidget(), keys);
        Settle();
    }
    [[nodiscard]] QLabel* Label(const QString& window, const QString& name) const {
        return Child(window)->findChild<QLabel*>(name);
    }
    [[nodiscard]] QWidget* Control(const QString& window, const QString& name) const {
        return Child(window)->findChild<QWidget*>(name);
    }
    [[nodiscard]] QScrollArea* Scroller(const QString& window) const {
        return qobject_cast<QScrollArea*>(Sub(window)->widget());
    }
    void Wheel(QWidget* over, int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
        Settle();
    }
};

const QKeySequence ZoomIn(Qt::CTRL | Qt::Key_Plus);
// On many keyboards plus is the shifted "=" key, so this is the same key pressed without Shift.
const QKeySequence ZoomInEqual(Qt::CTRL | Qt::Key_Equal);
const QKeySequence ZoomOut(Qt::CTRL | Qt::Key_Minus);
const QKeySequence ZoomNormal(Qt::CTRL | Qt::Key_0);

// What a control shows of its design: its place and size, and its font's size.
struct Look {
    // Relative to the parent widget, so scrolling the board does not change it for a control.
    QRect geometry;
    qreal points;
    // Compares the point size exactly: the smallest drift in a font counts as a difference.
    friend bool operator==(const Look&, const Look&) = default;
};

Look LookOf(const QWidget* widget) {
    return {widget->geometry(), widget->font().pointSizeF()};
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void KeysStepThroughTheTable_data();
    void KeysStepThroughTheTable();
    void WheelWithCtrlZoomsAndWithoutScrolls();
    void ControlsScaleWithTheZoom_data();
    void ControlsScaleWithTheZoom();
    void Ctrl0GivesBackTheDesign();
    void MarksStandOverTheirDigits_data();
    void MarksStandOverTheirDigits();
    void FrameAsksNoMoreThanTheScreen();
    void BoardScrollsAndTheFocusedSwitchIsInView_data();
    void BoardScrollsAndTheFocusedSwitchIsInView();
    void RestoredHelpScrollsToAllItsText();
    void MinimizedHelpGivesWayToTheBoard();
    void AboutShowsAllOfItselfUnscrolled_data();
    void AboutShowsAllOfItselfUnscrolled();
    void CtrlF6GoesThroughEveryChild_data();
    void CtrlF6GoesThroughEveryChild();
};

void ZoomTest::KeysStepThroughTheTable_data() {
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<int>("percent");
    QTest::newRow("Ctrl+Plus") << QList<QKeySequence>{ZoomIn} << 110;
    QTest::newRow("Ctrl+= twice") << QList<QKeySequence>{ZoomInEqual, ZoomInEqual} << 125;
    QTest::newRow("Ctrl+Minus") << QList<QKeySequence>{ZoomOut} << 90;
    QTest::newRow("Ctrl+Minus past the smallest") << QList<QKeySequence>(8, ZoomOut) << 50;
    QTest::newRow("Ctrl+Plus past the largest") << QList<QKeySequence>(14, ZoomIn) << 300;
    QTest::newRow("Ctrl+0 after steps") << QList<QKeySequence>{ZoomIn, ZoomIn, ZoomOut, ZoomNormal} << 100;
}

void ZoomTest::KeysStepThroughTheTable() {
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(int, percent);
    Program program;
    for (const QKeySequence& each : keys) {
        program.Keys(each);
    }
    QCOMPARE(program.frame.CurrentZoom().Percent(), percent);
    // The readout is 375 twips high, 25 pixels at 100 %, and taller where its line needs more.
    QLabel* readout = program.Label(Board, "Label1");
    QCOMPARE(readout->height(),
             std::max(qRound(25.0 * percent / 100), readout->heightForWidth(readout->width())));
}

// Qt hands a wheel turn over a control on to the window behind it (only the
// window system's own turns: a test's goes straight to the scrolled window).
void ZoomTest::WheelWithCtrlZoomsAndWithoutScrolls() {
    Program program;
    QWidget* over = program.Scroller(Board)->viewport();
    program.Wheel(over, 120, Qt::ControlModifier);
    QCOMPARE(program.frame.CurrentZoom().Percent(), 110);
    program.Wheel(over, -240, Qt::ControlModifier);
    QCOMPARE(program.frame.CurrentZoom().Percent(), 90);
    // A touch pad's finer turns add up to a notch.
    program.Wheel(over, 60, Qt::ControlModifier);
    QCOMPARE(program.frame.CurrentZoom().Percent(), 90);
    program.Wheel(over, 60, Qt::ControlModifier);
    QCOMPARE(program.frame.CurrentZoom().Percent(), 100);
    // Over the frame's empty area too.
    program.Wheel(program.frame.Area()->viewport(), 120, Qt::ControlModifier);
    QCOMPARE(program.frame.CurrentZoom().Percent(), 110);
    // Without Ctrl the wheel scrolls the board as ever, and the zoom stays.
    program.Wheel(over, -120, Qt::NoModifier);
    QCOMPARE(program.frame.CurrentZoom().Percent(), 110);
}

void ZoomTest::ControlsScaleWithTheZoom_data() {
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

void ZoomTest::ControlsScaleWithTheZoom() {
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(qreal, points);
    Program program;
    for (const QKeySequence& each : keys) {
        program.Keys(each);
    }
    if (window == Help) {
        program.Click(QStringLiteral("mnuHelp"));
    }
    QWidget* control = program.Control(window, name);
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
        const int side = qRound(19 * program.frame.CurrentZoom().Percent() / 100.0);
        QCOMPARE(static_cast<QLabel*>(control)->pixmap().size(), QSize(side, side));
    }
}

void ZoomTest::Ctrl0GivesBackTheDesign() {
    Program program;
    program.Click(QStringLiteral("frmlights:Command5"));
    const QStringList names{"Label1", "Label5", "Label2", "Label6", "Command5", "Command33", "Picture5"};
    QList<Look> before;
    for (const QString& name : names) {
        before << LookOf(program.Control(Board, name));
    }
    const QImage lit = program.Label(Board, "Picture5")->pixmap().toImage();
    const QSize room = program.Child(Board)->minimumSize();

    for (const QKeySequence& each : {ZoomIn, ZoomIn, ZoomIn, ZoomOut, ZoomIn}) {
        program.Keys(each);
    }
    QVERIFY(program.Label(Board, "Picture5")->pixmap().toImage() != lit);
    program.Keys(ZoomNormal);

    QCOMPARE(program.frame.CurrentZoom(), Zoom());
    for (qsizetype i = 0; i < names.size(); ++i) {
        QCOMPARE(LookOf(program.Control(Board, names.at(i))), before.at(i));
    }
    QCOMPARE(program.Label(Board, "Picture5")->pixmap().toImage(), lit);
    QCOMPARE(program.Child(Board)->minimumSize(), room);
}

void ZoomTest::MarksStandOverTheirDigits_data() {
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
void ZoomTest::MarksStandOverTheirDigits() {
    QFETCH(int, zoomSteps);
    QFETCH(QString, mark);
    QFETCH(int, digitsBefore);
    QFETCH(QString, text);
    Program program;
    for (int i = 0; i < std::abs(zoomSteps); ++i) {
        program.Keys(zoomSteps > 0 ? ZoomIn : ZoomOut);
    }
    const QLabel* readout = program.Label(Board, "Label1");
    const QLabel* label = program.Label(Board, mark);
    QCOMPARE(label->text(), text);
    const QFontMetricsF digits(readout->font());
    const qreal digit = readout->x() + digits.horizontalAdvance(QString(digitsBefore, QLatin1Char('0'))) +
                        digits.horizontalAdvance(QLatin1Char('0')) / 2;
    const qreal middle = label->x() + QFontMetricsF(label->font()).horizontalAdvance(label->text()) / 2;
    QVERIFY2(std::abs(middle - digit) <= 1.0,
             qPrintable(QStringLiteral("mark at %1, digit at %2").arg(middle).arg(digit)));
    // Whole and on its designed line, above the readout.
    QVERIFY(label->y() < readout->y());
    QCOMPARE(label->y(), qRound(3840 / 15.0 * program.frame.CurrentZoom().Percent() / 100));
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

// The system draws the screen at twice the size: a restored frame still fits on it.
void ZoomTest::FrameAsksNoMoreThanTheScreen() {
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

void ZoomTest::BoardScrollsAndTheFocusedSwitchIsInView_data() {
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("100 %") << 0;
    QTest::newRow("200 %") << 5;
}

void ZoomTest::BoardScrollsAndTheFocusedSwitchIsInView() {
    QFETCH(int, zoomSteps);
    Program program;
    program.frame.resize(program.frame.screen()->availableGeometry().size() / 2);
    for (int i = 0; i < zoomSteps; ++i) {
        program.Keys(ZoomIn);
    }
    QScrollArea* board = program.Scroller(Board);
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
    program.Wheel(board->viewport(), -120, Qt::NoModifier);
    QCOMPARE(bar->value(), std::min({QApplication::wheelScrollLines() * layout.scrollStep, bar->pageStep(),
                                     bar->maximum()}));
}

// Restored to its designed size, help is smaller than its text, all the more at 125 %.
void ZoomTest::RestoredHelpScrollsToAllItsText() {
    Program program;
    program.Keys(ZoomIn);
    program.Keys(ZoomIn);
    program.Click(QStringLiteral("mnuHelp"));
    program.Sub(Help)->showNormal();
    FrameDriver::Settle();
    QScrollArea* help = program.Scroller(Help);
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

void ZoomTest::MinimizedHelpGivesWayToTheBoard() {
    Program program;
    program.Click(QStringLiteral("mnuHelp"));
    QCOMPARE(program.Menu(), QStringList{"Exit"});
    program.Sub(Help)->showMinimized();
    FrameDriver::Settle();
    QCOMPARE(program.frame.Area()->activeSubWindow(), program.Sub(Board));
    QCOMPARE(program.Menu(), QStringList({"Start", "Help", "About", "Exit"}));
    QTRY_VERIFY(program.Child(Board)->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(program.Sub(Help)->isMinimized());
    // The board is in reach of the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(program.module.State().SwitchState.at(0));
    // Brought back, help has its menu again.
    program.Click(QStringLiteral("activate:frmHelp1"));
    QCOMPARE(program.Menu(), QStringList{"Exit"});
}

void ZoomTest::AboutShowsAllOfItselfUnscrolled_data() {
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::newRow("100 %") << QList<QKeySequence>();
    QTest::newRow("200 %") << QList<QKeySequence>(5, ZoomIn);
    QTest::newRow("50 %") << QList<QKeySequence>(5, ZoomOut);
}

void ZoomTest::AboutShowsAllOfItselfUnscrolled() {
    QFETCH(QList<QKeySequence>, keys);
    Program program;
    program.Click(QStringLiteral("mnuAbout"));
    QStringList unseen = program.Unseen(QStringLiteral("frmAbout"));
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(", ")));
    // Zoomed while open, it grows or shrinks with its controls.
    for (const QKeySequence& each : keys) {
        program.Keys(each);
    }
    unseen = program.Unseen(QStringLiteral("frmAbout"));
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(", ")));
}

void ZoomTest::CtrlF6GoesThroughEveryChild_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QStringList>("visits");
    QTest::newRow("Ctrl+F6") << QKeySequence(Qt::CTRL | Qt::Key_F6) << QStringList{Welcome, Board, Help};
    QTest::newRow("Ctrl+Shift+F6") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)
                                   << QStringList{Board, Welcome, Help};
}

void ZoomTest::CtrlF6GoesThroughEveryChild() {
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, visits);
    Program program;
    program.Click(QStringLiteral("mnuHelp"));
    QStringList seen;
    for (qsizetype i = 0; i < visits.size(); ++i) {
        program.Keys(keys);
        const QString active = program.frame.Area()->activeSubWindow()->widget()->objectName();
        seen << active;
        // The menu follows: help's own while help is in front.
        QCOMPARE(program.Menu().size() == 1, active == Help);
    }
    QCOMPARE(seen, visits);
}

int main(int argc, char* argv[]) {
    // Qt reads this variable when the application object is created, so it must be set first; that
    // is why the file has a main() of its own.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    // Point sizes become pixels at a fixed 96 dots per inch, whatever the system reports, so that
    // text widths do not depend on the screen. Set before the tests make their first widget.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    ZoomTest test;
    // The result is the number of failed tests, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "ZoomTest.moc"
