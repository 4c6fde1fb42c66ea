#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "face/qt/Fonts.h"
#include "tests/common/FrameDriver.h"
#include "face/qt/MDIForm.h"
#include "board/Module1.h"
#include "info/SysInfoLauncher.h"

// The help and about windows inside the running frame, on fake services.
class InfoNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void navigation_data();
    void navigation();
    void helpMenuStandsInTheMenuBarWhileHelpIsActive();
    void helpExitKeepsTheBoardAsItWas();
    void helpCloseButtonIsLikeExit();
    void aboutIsAFixedDialogBesideAMaximizedChild();
    void aboutOpensWithFocusOnOkAndEscapeBringsWelcomeBack();
    void sysInfoWithNothingFoundShowsOneMessageAndAboutStays();
    void linksInTheFrameReachTheShell_data();
    void linksInTheFrameReachTheShell();
};

void InfoNavigationTest::navigation_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("open"); // front last
    const QString welcome = "frmWelcome";
    const QString board = "frmlights";
    const QString help = "frmHelp1";
    const QString about = "frmAbout";

    QTest::newRow("Help opens help over the rest")
        << QStringList{"mnuStart", "mnuHelp"} << QStringList{welcome, board, help};
    QTest::newRow("Help twice: one help window")
        << QStringList{"mnuHelp", "activate:frmWelcome", "mnuHelp"} << QStringList{help, welcome};
    QTest::newRow("Exit in help closes only help")
        << QStringList{"mnuStart", "mnuHelp", "frmHelp1:mnuExit"} << QStringList{welcome, board};
    QTest::newRow("About closes board and welcome")
        << QStringList{"mnuStart", "mnuAbout"} << QStringList{about};
    QTest::newRow("About leaves help open")
        << QStringList{"mnuHelp", "activate:frmWelcome", "mnuAbout"} << QStringList{help, about};
    QTest::newRow("OK brings welcome back, board stays closed")
        << QStringList{"mnuStart", "mnuAbout", "frmAbout:cmdOK"} << QStringList{welcome};
    QTest::newRow("About again: one about, board closed again")
        << QStringList{"mnuAbout", "mnuStart", "mnuAbout"} << QStringList{about};
    QTest::newRow("Start after OK opens the board")
        << QStringList{"mnuAbout", "frmAbout:cmdOK", "mnuStart"} << QStringList{welcome, board};
}

void InfoNavigationTest::navigation() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, open);
    // The board may be open behind the about window only when Start came after About.
    FrameDriver::checkNavigation(clicks, open);
}

void InfoNavigationTest::helpMenuStandsInTheMenuBarWhileHelpIsActive() {
    FrameDriver program;
    program.frame.show();
    program.click("mnuHelp");
    QMdiSubWindow* help = program.sub("frmHelp1");
    QVERIFY(help != nullptr);
    QCOMPARE(help->windowTitle(), QStringLiteral("Help 1 -- General Information"));
    QVERIFY(help->isMaximized());
    QVERIFY(!help->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(program.menu(), QStringList{"Exit"});
    QCOMPARE(program.frame.menuBar()->actions().front(), program.child("frmHelp1")->actions().front());

    program.frame.area()->setActiveSubWindow(program.sub("frmWelcome"));
    QCOMPARE(program.menu(), QStringList({"Start", "Help", "About", "Exit"}));
    program.frame.area()->setActiveSubWindow(help);
    QCOMPARE(program.menu(), QStringList{"Exit"});

    program.click("frmHelp1:mnuExit");
    QCOMPARE(program.child("frmHelp1"), nullptr);
    QCOMPARE(program.menu(), QStringList({"Start", "Help", "About", "Exit"}));
}

void InfoNavigationTest::helpExitKeepsTheBoardAsItWas() {
    FrameDriver program;
    program.frame.show();
    program.click("mnuStart");
    for (const int n : {3, 17}) {
        QTest::mouseClick(program.switchButton(n), Qt::LeftButton);
    }
    program.click("mnuHelp");
    program.click("frmHelp1:mnuExit");
    QCOMPARE(program.frame.area()->activeSubWindow(), program.sub("frmlights"));
    QCOMPARE(program.module.state().BoardTotal, (1U << 2U) | (1U << 16U));
    QCOMPARE(program.child("frmlights")->findChild<QPushButton*>(QStringLiteral("Command17"))->text(),
             QStringLiteral("On"));
}

void InfoNavigationTest::helpCloseButtonIsLikeExit() {
    FrameDriver program;
    program.frame.show();
    program.click("mnuHelp");
    QVERIFY(program.sub("frmHelp1")->close());
    FrameDriver::settle();
    QCOMPARE(program.open(), QStringList{"frmWelcome"});
    QCOMPARE(program.menu(), QStringList({"Start", "Help", "About", "Exit"}));
    program.click("mnuHelp");
    QCOMPARE(program.open(), QStringList({"frmWelcome", "frmHelp1"}));
}

void InfoNavigationTest::aboutIsAFixedDialogBesideAMaximizedChild() {
    FrameDriver program;
    program.frame.show();
    program.click("mnuHelp");
    program.click("activate:frmWelcome");
    program.click("mnuAbout");
    QMdiSubWindow* about = program.sub("frmAbout");
    QVERIFY(about != nullptr);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tavolin"));
    QVERIFY(!about->isMaximized());
    QVERIFY(program.sub("frmHelp1")->isMaximized());
    QCOMPARE(program.child("frmAbout")->size(), program.child("frmAbout")->minimumSize());
    QCOMPARE(about->pos(), QPoint(45 / 15, 330 / 15));
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
        QVERIFY(!flags.testFlag(button));
    }
    QCOMPARE(program.child("frmAbout")->minimumSize(), program.child("frmAbout")->maximumSize());
    // The about window has no menu of its own: the frame's stands.
    QCOMPARE(program.menu(), QStringList({"Start", "Help", "About", "Exit"}));
}

void InfoNavigationTest::aboutOpensWithFocusOnOkAndEscapeBringsWelcomeBack() {
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.frame));
    program.click("mnuAbout");
    auto* ok = program.child("frmAbout")->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(program.open(), QStringList{"frmWelcome"});
}

void InfoNavigationTest::sysInfoWithNothingFoundShowsOneMessageAndAboutStays() {
    FrameDriver program;
    program.frame.show();
    program.click("mnuAbout");
    program.click("frmAbout:cmdSysInfo");
    QCOMPARE(program.fakes.messages.shown, std::vector<std::string>{SYSINFO_UNAVAILABLE});
    QVERIFY(program.fakes.launcher.started.empty());
    QCOMPARE(program.open(), QStringList{"frmAbout"});
    QVERIFY(program.fakes.registry.open.empty());
}

void InfoNavigationTest::linksInTheFrameReachTheShell_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << "mnuHelp"
                          << "frmHelp1";
    QTest::newRow("about") << "mnuAbout"
                           << "frmAbout";
}

void InfoNavigationTest::linksInTheFrameReachTheShell() {
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    FrameDriver program;
    program.frame.show();
    program.click(menuItem);
    auto* link = program.child(window)->findChild<QLabel*>(QStringLiteral("lblLink"));
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(program.fakes.shell.opened, std::vector<std::string>{link->text().toStdString()});
    QCOMPARE(program.open().last(), window);
}

QTEST_MAIN(InfoNavigationTest)
#include "InfoNavigationTest.moc"
