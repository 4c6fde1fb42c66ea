// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "board/Module1.h"
#include "face/qt/Fonts.h"
#include "face/qt/FrameWindow.h"
#include "face/qt/WelcomeWindow.h"
#include "forms/MakerInfo.h"
#include "tests/common/FrameDriver.h"
#include "tests/common/LanguageScope.h"

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void frameHasItsDesign();
    void navigation_data();
    void navigation();
    void startTwiceKeepsTheBoardAndItsSwitches();
    void openingAnOpenChildDoesNotRaiseIt();
    void reopenedBoardStartsCleared();
    void boardOpensMaximizedWithFocusOnSwitchOne();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void welcomeHasItsDesign_data();
    void welcomeHasItsDesign();
    void aboutShowsAllOfItselfUnscrolled_data();
    void aboutShowsAllOfItselfUnscrolled();
};

void FrameTest::frameHasItsDesign() {
    FrameDriver program;
    QCOMPARE(program.frame.windowTitle(), QStringLiteral("Binary Numbers"));
    QCOMPARE(program.menu(), QStringList({"Start", "Help", "About", "Exit"}));
    for (QAction* action : program.frame.menuBar()->actions()) {
        QCOMPARE(action->menu(), nullptr);
    }
}

// Every step of the navigation table that a user can take here.
void FrameTest::navigation_data() {
    QTest::addColumn<NavigationCase>("row");
    for (const NavigationCase& row : UserNavigationCases()) {
        QTest::newRow(row.name.c_str()) << row;
    }
}

void FrameTest::navigation() {
    QFETCH(NavigationCase, row);
    FrameDriver::checkNavigation(row);
}

void FrameTest::startTwiceKeepsTheBoardAndItsSwitches() {
    FrameDriver program;
    program.click("mnuStart");
    QWidget* board = program.child("frmlights");
    QTest::mouseClick(program.switchButton(6), Qt::LeftButton);
    program.click("mnuStart");
    QCOMPARE(program.child("frmlights"), board);
    QCOMPARE(program.switchButton(6)->text(), QStringLiteral("On"));
    QVERIFY(program.module.State().SwitchState.at(5));
}

void FrameTest::openingAnOpenChildDoesNotRaiseIt() {
    FrameDriver program;
    program.frame.show();
    program.click("mnuStart");
    auto* welcome = qobject_cast<QMdiSubWindow*>(program.child("frmWelcome")->parentWidget());
    program.frame.area()->setActiveSubWindow(welcome);
    program.click("mnuStart");
    QCOMPARE(program.frame.area()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmWelcome"));
}

void FrameTest::reopenedBoardStartsCleared() {
    FrameDriver program;
    program.click("mnuStart");
    QTest::mouseClick(program.switchButton(1), Qt::LeftButton);
    QTest::mouseClick(program.switchButton(20), Qt::LeftButton);
    QPointer<QWidget> first = program.child("frmlights");
    program.press("mnuAbout");
    QVERIFY(first.isNull()); // closing destroys it at once
    program.click("mnuStart");
    for (int n = 1; n <= SwitchCount; ++n) {
        QCOMPARE(program.switchButton(n)->text(), QStringLiteral("Off"));
    }
    QCOMPARE(program.child("frmlights")->findChild<QLabel*>("Label8")->text(), QStringLiteral(" 0000000000"));
    QTest::mouseClick(program.switchButton(2), Qt::LeftButton);
    QCOMPARE(program.child("frmlights")->findChild<QLabel*>("Label8")->text(), QStringLiteral(" 2"));
}

void FrameTest::boardOpensMaximizedWithFocusOnSwitchOne() {
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.frame));
    program.click("mnuStart");
    auto* sub = qobject_cast<QMdiSubWindow*>(program.child("frmlights")->parentWidget());
    QVERIFY(sub->isMaximized());
    QVERIFY(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    QTRY_COMPARE(QApplication::focusWidget(), program.switchButton(1));
}

void FrameTest::exitEndsTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("menu Exit") << "mnuExit";
    QTest::newRow("frame close box") << "close";
    QTest::newRow("program asked to quit") << "quit";
}

void FrameTest::exitEndsTheProgram() {
    QFETCH(QString, how);
    FrameDriver program;
    program.frame.show();
    program.click("mnuStart");
    QTest::mouseClick(program.switchButton(3), Qt::LeftButton);
    QTimer exitClick;
    exitClick.setSingleShot(true);
    connect(&exitClick, &QTimer::timeout, &program.frame, [&program, how] {
        if (how == QLatin1String("close")) {
            program.frame.close();
        } else if (how == QLatin1String("quit")) {
            QCoreApplication::quit();
        } else {
            program.click(how);
        }
    });
    exitClick.start(0);
    QCOMPARE(QApplication::exec(), 0);
    // Nothing was asked or closed on the way out, and nothing reaches the rules after it.
    QCOMPARE(program.fakes.messages.shown.size(), std::size_t{0});
    QVERIFY(program.frame.isVisible());
    QCOMPARE(program.open(), QStringList({"frmWelcome", "frmlights"}));
    program.click("mnuHelp");
    QCOMPARE(program.child("frmHelp1"), nullptr);
}

void FrameTest::welcomeHasItsDesign_data() {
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

void FrameTest::welcomeHasItsDesign() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(qreal, pointSize);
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
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(192, 255, 255));
}

void FrameTest::aboutShowsAllOfItselfUnscrolled_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("pseudo-language") << QStringLiteral("qps");
}

// Its window's frame and title bar take their room from outside the controls' room.
void FrameTest::aboutShowsAllOfItselfUnscrolled() {
    QFETCH(QString, language);
    const LanguageScope speaking(language.toStdString());
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.frame));
    program.click("mnuAbout");
    QVERIFY(program.child("frmAbout") != nullptr);
    const QStringList unseen = program.unseen("frmAbout");
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(", ")));
}

QTEST_MAIN(FrameTest)
#include "FrameTest.moc"
