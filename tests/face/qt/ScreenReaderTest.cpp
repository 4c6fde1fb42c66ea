// SPDX-License-Identifier: MIT
// What a screen reader is told while a learner uses the keyboard: the accessibility
// events and texts it speaks from. (.ci/checks/orca.sh listens to Orca itself.)
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

#include "face/qt/Announcer.h"
#include "face/qt/BoardWindow.h"
#include "face/qt/Fonts.h"
#include "program/LampSource.h"
#include "tests/common/CommandHarness.h"
#include "tests/common/FrameDriver.h"

namespace {

// The name a screen reader would read for the object. The object must have an accessible
// interface, as the result of the query is used unchecked.
QString NameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// Where the keyboard focus went, in order: a screen reader is told of each.
class FocusTrail {
public:
    // Recording starts with construction, so a trail is made only after the setup has moved the
    // focus where it should begin.
    FocusTrail()
        : m_spy(qApp, &QApplication::focusChanged) {}

    // The signal carries the old and the new widget in that order, and argument 1 is the one that
    // gained the focus. It is null where the focus left the program's widgets altogether.
    [[nodiscard]] QList<QWidget*> Widgets() const {
        QList<QWidget*> trail;
        for (const QList<QVariant>& change : m_spy) {
            trail << change.at(1).value<QWidget*>();
        }
        return trail;
    }

private:
    QSignalSpy m_spy;
};

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private:
    // The board window alone, shown and active, over its own module.
    struct Board {
        // The window is built from the two members above it, so the order of declaration matters:
        // they exist before it and outlive it.
        CommandHarness program;
        // The lamps are looked up from the test program's own directory, and whatever the source
        // reports through its callback is dropped.
        LampSource lamps{QCoreApplication::applicationDirPath().toStdString(), [](const std::string&) {}};
        std::unique_ptr<BoardWindow> window =
            std::make_unique<BoardWindow>(program.module, lamps, program.activate);

        Board() {
            window->show();
            // Keyboard focus counts only in an active window, so the tests must not send keys or
            // read the focus before this.
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        // Finds a control by its object name, such as "Command5". The result is null if there is
        // none.
        [[nodiscard]] QWidget* Control(const QString& name) const {
            return window->findChild<QWidget*>(name);
        }
    };

private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    // Board and FrameDriver are locals of the tests, so their windows must be gone by now. One
    // left over would disturb the focus in the next row.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void AKeyOnTheBoardIsAnnouncedOnce_data();
    void AKeyOnTheBoardIsAnnouncedOnce();
    void ReadoutsAreHeardAsLabelAndValue_data();
    void ReadoutsAreHeardAsLabelAndValue();
    void WeightsAreWordedForSpeech_data();
    void WeightsAreWordedForSpeech();
    void OpeningAWindowFocusesAndFramesItsFirstStop_data();
    void OpeningAWindowFocusesAndFramesItsFirstStop();
    void TabGoesRoundTheControlsNeverToTheWindow_data();
    void TabGoesRoundTheControlsNeverToTheWindow();
};

// Switch n is worth 2 to the power n - 1, so switch 5 gives 16 and switch 12 gives 2048. The value
// announced is the sum of the switches that are on after the key.
void ScreenReaderTest::AKeyOnTheBoardIsAnnouncedOnce_data() {
    QTest::addColumn<QStringList>("clickedBefore");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("announcement");
    const int none = Qt::NoModifier;
    QTest::newRow("Space on switch 5")
        << QStringList() << "Command5" << int(Qt::Key_Space) << none << "Switch 5 on. Decimal value 16";
    QTest::newRow("Enter on switch 5")
        << QStringList() << "Command5" << int(Qt::Key_Return) << none << "Switch 5 on. Decimal value 16";
    // The keypad's Enter is a key code of its own, apart from Return, and has to work the switch
    // as well.
    QTest::newRow("keypad Enter on switch 12")
        << QStringList() << "Command12" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
        << "Switch 12 on. Decimal value 2048";
    // Both clicks together make 16 + 32 = 48. The key then takes switch 6's 32 away, which leaves
    // 16.
    QTest::newRow("Space on switch 6 that is on")
        << QStringList{"Command5", "Command6"} << "Command6" << int(Qt::Key_Space) << none
        << "Switch 6 off. Decimal value 16";
    QTest::newRow("Enter on Clear") << QStringList{"Command5", "Command32"} << "Command33"
                                    << int(Qt::Key_Return) << none << "All switches off. Decimal value 0";
    // Clear is announced even if it changes nothing, so the key press never goes unanswered.
    QTest::newRow("Space on Clear with every switch off")
        << QStringList() << "Command33" << int(Qt::Key_Space) << none << "All switches off. Decimal value 0";
}

// Orca speaks a notification that shows itself, whatever has the focus; a name
// changed on the focused switch it does not speak.
void ScreenReaderTest::AKeyOnTheBoardIsAnnouncedOnce() {
    QFETCH(QStringList, clickedBefore);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, announcement);
    Board board;
    for (const QString& name : clickedBefore) {
        // These clicks come before the spy exists, so what they announce is not counted below.
        QTest::mouseClick(board.Control(name), Qt::LeftButton);
    }
    // The focus is set explicitly because the clicks may have left it on another control, or
    // nowhere on the board.
    board.Control(focused)->setFocus();
    auto* announcer = board.window->findChild<Announcer*>();
    QVERIFY(announcer != nullptr);
    const QSignalSpy announced(announcer, &Announcer::Announced);
    QTest::keyClick(board.Control(focused), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

    // Exactly one: none would leave the learner in silence, and a second would be spoken on top of
    // the first.
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.front().front().toString(), announcement);
    // The accessible name has to match the signal's text, since the name is what a screen reader
    // reads from the notification.
    QCOMPARE(NameOf(announcer), announcement);
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    // The announcer is there for the accessibility tree only and takes no place on the board.
    QVERIFY(announcer->isHidden());
}

void ScreenReaderTest::ReadoutsAreHeardAsLabelAndValue_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("names"); // binary, decimal, hexadecimal, octal
    const QString zeros = "0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0";
    // 16 is 10 in hexadecimal and 20 in octal. Digits are spaced so that they are heard singly,
    // not as "ten" or "twenty", and the binary value keeps all 32 digits in groups of four.
    QTest::newRow("switch 5") << QStringList{"Command5"}
                              << QStringList{"Binary value 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, "
                                             "0 0 0 0, 0 0 0 1, 0 0 0 0",
                                             "Decimal value 16", "Hexadecimal value 1 0", "Octal value 2 0"};
    // Switch 32 alone is 2 to the power 31, or 2147483648, one more than a signed 32-bit number
    // holds. Binary and decimal still give it, while the other two put a sentence after a colon in
    // place of the digits.
    QTest::newRow("switch 32: too large for two readouts")
        << QStringList{"Command32"}
        << QStringList{"Binary value 1 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0",
                       "Decimal value 2147483648", "Hexadecimal value: Sorry, number too large to evaluate.",
                       "Octal value: Sorry, number too large to evaluate."};
    QTest::newRow("Clear: the padding zeros are no digits to hear")
        << QStringList{"Command5", "Command33"}
        << QStringList{"Binary value " + zeros, "Decimal value 0", "Hexadecimal value 0", "Octal value 0"};
}

void ScreenReaderTest::ReadoutsAreHeardAsLabelAndValue() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, names);
    Board board;
    for (const QString& name : clicks) {
        QTest::mouseClick(board.Control(name), Qt::LeftButton);
    }
    // The order must match the names column: binary, decimal, hexadecimal, octal.
    const QStringList readouts{"Label1", "Label8", "Label14", "Label15"};
    for (qsizetype i = 0; i < readouts.size(); ++i) {
        QCOMPARE(NameOf(board.Control(readouts.at(i))), names.at(i));
    }
}

// The exponent is one less than the switch number. Rows 1 and 32 are the two ends of the board,
// with weights 1 and 2147483648.
void ScreenReaderTest::WeightsAreWordedForSpeech_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("tip");
    QTest::newRow("1") << 1 << "Switch 1: 2 to the power 0 is 1"
                       << "Switch 1: 2^0 = 1";
    QTest::newRow("5") << 5 << "Switch 5: 2 to the power 4 is 16"
                       << "Switch 5: 2^4 = 16";
    QTest::newRow("32") << 32 << "Switch 32: 2 to the power 31 is 2147483648"
                        << "Switch 32: 2^31 = 2147483648";
}

// A voice reads "^" and "=" out as signs; the tool tip is for the eye.
void ScreenReaderTest::WeightsAreWordedForSpeech() {
    QFETCH(int, n);
    QFETCH(QString, description);
    QFETCH(QString, tip);
    Board board;
    // A switch and its lamp carry the same texts, so the weight is heard and shown alike on
    // either.
    for (const QString& name : {QStringLiteral("Command%1").arg(n), QStringLiteral("Picture%1").arg(n)}) {
        QWidget* control = board.Control(name);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description), description);
        QCOMPARE(control->toolTip(), tip);
    }
}

void ScreenReaderTest::OpeningAWindowFocusesAndFramesItsFirstStop_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("firstStop");
    QTest::newRow("Start: switch 1") << "mnuStart"
                                     << "frmlights"
                                     << "Command1";
    QTest::newRow("Help: its link") << "mnuHelp"
                                    << "frmHelp1"
                                    << "lblLink";
    QTest::newRow("About: OK") << "mnuAbout"
                               << "frmAbout"
                               << "cmdOK";
}

// The style frames the focus only after a move with the keyboard; a window that
// opens shows it from the first moment on, and a screen reader hears that control.
void ScreenReaderTest::OpeningAWindowFocusesAndFramesItsFirstStop() {
    QFETCH(QString, menu);
    QFETCH(QString, window);
    QFETCH(QString, firstStop);
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.frame));
    // Made once the frame is active and before the click, so it holds just the moves that opening
    // the window causes.
    const FocusTrail trail;
    program.Click(menu);
    auto* first = program.Child(window)->findChild<QWidget*>(firstStop);
    // The focus may arrive only after further events have run, so this waits for it instead of
    // checking once.
    QTRY_COMPARE(QApplication::focusWidget(), first);
    // The last widget reported is the one a screen reader is left with, so it must be the control
    // and not the window around it.
    QCOMPARE(trail.Widgets().back(), first);
    QStyleOption option;
    // initFrom takes the state a style would paint with. Having the focus is not enough for a
    // frame: the second flag comes from the top-level window's record that the keyboard moved the
    // focus.
    option.initFrom(first);
    QVERIFY(option.state.testFlag(QStyle::State_HasFocus));
    QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
}

void ScreenReaderTest::TabGoesRoundTheControlsNeverToTheWindow_data() {
    QTest::addColumn<QString>("menu"); // menu items clicked one after the other, separated by commas
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Command33 is the last stop and Command1 the first, so this row and the next check the wrap
    // in both directions.
    QTest::newRow("board: Tab from Clear to switch 1") << "mnuStart"
                                                       << "frmlights"
                                                       << "Command33" << int(Qt::Key_Tab) << "Command1";
    // Qt reports Shift+Tab as a key of its own, Key_Backtab.
    QTest::newRow("board: Shift+Tab from switch 1 to Clear")
        << "mnuStart"
        << "frmlights"
        << "Command1" << int(Qt::Key_Backtab) << "Command33";
    QTest::newRow("help: Tab on its only stop") << "mnuHelp"
                                                << "frmHelp1"
                                                << "lblLink" << int(Qt::Key_Tab) << "lblLink";
    // The board is open behind help with many stops of its own, and Tab must not stray into them.
    QTest::newRow("help over the board: Tab stays on its link") << "mnuStart,mnuHelp"
                                                                << "frmHelp1"
                                                                << "lblLink" << int(Qt::Key_Tab) << "lblLink";
    // With the next row this covers two steps of the dialog's round: System Info, the link, then
    // OK.
    QTest::newRow("about: Tab from System Info to the link") << "mnuAbout"
                                                             << "frmAbout"
                                                             << "cmdSysInfo" << int(Qt::Key_Tab) << "lblLink";
    QTest::newRow("about: Tab from the link to OK") << "mnuAbout"
                                                    << "frmAbout"
                                                    << "lblLink" << int(Qt::Key_Tab) << "cmdOK";
}

// Qt makes a child window's frame a Tab stop that hands the focus on to a control
// at once, but tells a screen reader of the frame last: Orca then announced the
// window, not the control.
void ScreenReaderTest::TabGoesRoundTheControlsNeverToTheWindow() {
    QFETCH(QString, menu);
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.frame));
    for (const QString& item : menu.split(QLatin1Char(','))) {
        program.Click(item);
    }
    QWidget* child = program.Child(window);
    // Set before the trail begins, or the starting control would be recorded and fail the loop
    // below.
    child->findChild<QWidget*>(from)->setFocus();
    const FocusTrail trail;
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(QApplication::focusWidget(), child->findChild<QWidget*>(to));
    // The final focus alone would not show a detour, so each widget recorded on the way must
    // already be the target. With a single stop the focus may not move at all, and an empty trail
    // passes.
    for (QWidget* focused : trail.Widgets()) {
        QCOMPARE(focused, child->findChild<QWidget*>(to));
    }
}

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
