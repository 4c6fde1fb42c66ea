// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "board/Module1.h"
#include "face/qt/Fonts.h"
#include "face/qt/FrameWindow.h"
#include "face/qt/WelcomeWindow.h"
#include "forms/MakerInfo.h"
#include "tests/common/FrameDriver.h"
#include "tests/common/LanguageScope.h"

// Checks the frame from the outside: its caption and menu, which children a menu item opens or
// closes, how the program ends, and the look of the welcome and about windows. Navigation hands
// its rows to the driver's own check, and the welcome design test makes that window alone; the
// other tests each build a FrameDriver, so frame, board state and faked services start afresh.
// They act by clicks on menu items and switch buttons, then read back the widgets, the board's
// state or the fakes. No top-level window may be left over after a test.
class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void FrameHasItsDesign();
    void Navigation_data();
    void Navigation();
    void StartTwiceKeepsTheBoardAndItsSwitches();
    void OpeningAnOpenChildDoesNotRaiseIt();
    void ReopenedBoardStartsCleared();
    void BoardOpensMaximizedWithFocusOnSwitchOne();
    void ExitEndsTheProgram_data();
    void ExitEndsTheProgram();
    void WelcomeHasItsDesign_data();
    void WelcomeHasItsDesign();
    void AboutShowsAllOfItselfUnscrolled_data();
    void AboutShowsAllOfItselfUnscrolled();
};

void FrameTest::FrameHasItsDesign() {
    FrameDriver program;
    QCOMPARE(program.frame.windowTitle(), QStringLiteral("Binary Numbers"));
    QCOMPARE(program.Menu(), QStringList({"Start", "Help", "About", "Exit"}));
    for (QAction* action : program.frame.menuBar()->actions()) {
        // Each entry is a command of its own; an action with a menu would open a drop-down
        // instead.
        QCOMPARE(action->menu(), nullptr);
    }
}

// Every step of the navigation table that a user can take here.
void FrameTest::Navigation_data() {
    QTest::addColumn<NavigationCase>("row");
    for (const NavigationCase& row : UserNavigationCases()) {
        QTest::newRow(row.name.c_str()) << row;
    }
}

void FrameTest::Navigation() {
    QFETCH(NavigationCase, row);
    FrameDriver::CheckNavigation(row);
}

void FrameTest::StartTwiceKeepsTheBoardAndItsSwitches() {
    FrameDriver program;
    program.Click("mnuStart");
    QWidget* board = program.Child("frmlights");
    QTest::mouseClick(program.SwitchButton(6), Qt::LeftButton);
    program.Click("mnuStart");
    // The same pointer shows that the second Start kept the window and did not build a new one.
    QCOMPARE(program.Child("frmlights"), board);
    QCOMPARE(program.SwitchButton(6)->text(), QStringLiteral("On"));
    // Buttons count from 1 and the state from 0, so switch 6 is at index 5.
    QVERIFY(program.module.State().SwitchState.at(5));
}

void FrameTest::OpeningAnOpenChildDoesNotRaiseIt() {
    FrameDriver program;
    program.frame.show();
    program.Click("mnuStart");
    // The area activates subwindows, while Child gives the widget inside one, so the step to its
    // parent is needed.
    auto* welcome = qobject_cast<QMdiSubWindow*>(program.Child("frmWelcome")->parentWidget());
    program.frame.Area()->setActiveSubWindow(welcome);
    program.Click("mnuStart");
    QCOMPARE(program.frame.Area()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmWelcome"));
}

void FrameTest::ReopenedBoardStartsCleared() {
    FrameDriver program;
    program.Click("mnuStart");
    QTest::mouseClick(program.SwitchButton(1), Qt::LeftButton);
    QTest::mouseClick(program.SwitchButton(20), Qt::LeftButton);
    // A QPointer turns null when its object is destroyed, which a plain pointer could not show.
    QPointer<QWidget> first = program.Child("frmlights");
    program.Press("mnuAbout");
    QVERIFY(first.isNull()); // closing destroys it at once
    program.Click("mnuStart");
    for (int n = 1; n <= SwitchCount; ++n) {
        QCOMPARE(program.SwitchButton(n)->text(), QStringLiteral("Off"));
    }
    QCOMPARE(program.Child("frmlights")->findChild<QLabel*>("Label8")->text(), QStringLiteral(" 0000000000"));
    // Switch 2 alone is worth 2. Had switches 1 and 20 outlived the first board, the total would
    // be 1 + 2 + 524288 = 524291.
    QTest::mouseClick(program.SwitchButton(2), Qt::LeftButton);
    QCOMPARE(program.Child("frmlights")->findChild<QLabel*>("Label8")->text(), QStringLiteral(" 2"));
}

void FrameTest::BoardOpensMaximizedWithFocusOnSwitchOne() {
    FrameDriver program;
    program.frame.show();
    // Without an active window there is no focus widget, so the focus check below depends on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&program.frame));
    program.Click("mnuStart");
    auto* sub = qobject_cast<QMdiSubWindow*>(program.Child("frmlights")->parentWidget());
    QVERIFY(sub->isMaximized());
    QVERIFY(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The focus may arrive with later events, so the comparison is retried.
    QTRY_COMPARE(QApplication::focusWidget(), program.SwitchButton(1));
}

// The values "close" and "quit" choose a branch in the test; any other is clicked as a menu item's
// name.
void FrameTest::ExitEndsTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("menu Exit") << "mnuExit";
    QTest::newRow("frame close box") << "close";
    QTest::newRow("program asked to quit") << "quit";
}

void FrameTest::ExitEndsTheProgram() {
    QFETCH(QString, how);
    FrameDriver program;
    program.frame.show();
    program.Click("mnuStart");
    QTest::mouseClick(program.SwitchButton(3), Qt::LeftButton);
    // exec blocks, so the way out has to be taken from inside the event loop: a zero timer fires
    // once the loop runs. Quitting before exec would have no effect on it.
    QTimer exitClick;
    exitClick.setSingleShot(true);
    connect(&exitClick, &QTimer::timeout, &program.frame, [&program, how] {
        if (how == QLatin1String("close")) {
            program.frame.close();
        } else if (how == QLatin1String("quit")) {
            QCoreApplication::quit();
        } else {
            program.Click(how);
        }
    });
    exitClick.start(0);
    QCOMPARE(QApplication::exec(), 0);
    // Nothing was asked or closed on the way out, and nothing reaches the rules after it.
    QCOMPARE(program.fakes.messages.shown.size(), std::size_t{0});
    // The program ends by leaving the event loop, not by closing its windows, so frame and
    // children are still there afterwards.
    QVERIFY(program.frame.isVisible());
    QCOMPARE(program.Open(), QStringList({"frmWelcome", "frmlights"}));
    program.Click("mnuHelp");
    QCOMPARE(program.Child("frmHelp1"), nullptr);
}

// The rectangles are in pixels and hold the designed height; the test raises it where the text
// needs more. A label designed 33 high whose text needs 50 is expected at 50, with its position
// and width unchanged.
void FrameTest::WelcomeHasItsDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<qreal>("pointSize");
    QTest::newRow("title") << "Label3"
                           << "Tavolin" << QRect(51, 128, 617, 81) << 48.0;
    QTest::newRow("version") << "Label5"
                             << "Version 2.0" << QRect(283, 248, 153, 33) << 22.5;
    QTest::newRow("notice") << "Label4" << QString::fromUtf8(MakerInfo::Notice) << QRect(215, 376, 289, 33)
                            << 14.25;
    QTest::newRow("credit") << "Label1" << QString::fromUtf8(MakerInfo::Credit) << QRect(240, 472, 249, 33)
                            << 14.25;
}

void FrameTest::WelcomeHasItsDesign() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(qreal, pointSize);
    // Commands from the window are dropped, as only its look is tested.
    WelcomeWindow welcome([](const Command& /*command*/) {});
    QCOMPARE(welcome.windowTitle(), QStringLiteral("Welcome"));
    QCOMPARE(welcome.palette().color(QPalette::Window), QColor(192, 255, 255));
    auto* label = welcome.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    // Taller than designed where its lines need more.
    geometry.setHeight(std::max(geometry.height(), label->heightForWidth(geometry.width())));
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->font().pointSizeF(), pointSize);
    QVERIFY(label->font().bold() && label->font().italic());
    // QFontInfo names the font really used, not the one asked for, so this checks the outcome of
    // the font substitution.
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(192, 255, 255));
}

void FrameTest::AboutShowsAllOfItselfUnscrolled_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("pseudo-language") << QStringLiteral("qps");
}

// Its window's frame and title bar take their room from outside the controls' room.
void FrameTest::AboutShowsAllOfItselfUnscrolled() {
    QFETCH(QString, language);
    // The language has to be set before the driver makes the frame.
    const LanguageScope speaking(language.toStdString());
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.frame));
    program.Click("mnuAbout");
    QVERIFY(program.Child("frmAbout") != nullptr);
    const QStringList unseen = program.Unseen("frmAbout");
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(", ")));
}

QTEST_MAIN(FrameTest)
#include "FrameTest.moc"
