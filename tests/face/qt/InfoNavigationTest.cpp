// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "board/Module1.h"
#include "face/qt/Fonts.h"
#include "face/qt/FrameWindow.h"
#include "info/SysInfoLauncher.h"
#include "tests/common/FrameDriver.h"

// The help and about windows inside the running frame, on fake services.
class InfoNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void helpMenuStandsInTheMenuBarWhileHelpIsActive();
    void helpExitKeepsTheBoardAsItWas();
    void helpClosedByTheWindowSystemIsLikeExit_data();
    void helpClosedByTheWindowSystemIsLikeExit();
    void restoredHelpTakesItsDesignedPlace();
    void captionAndButtonsBelongToTheActiveChild();
    void aboutIsAFixedDialogBesideAMaximizedChild();
    void aboutOpensWithFocusOnOkAndEscapeBringsWelcomeBack();
    void sysInfoWithNothingFoundShowsOneMessageAndAboutStays();
    void linksInTheFrameReachTheShell_data();
    void linksInTheFrameReachTheShell();
};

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
    QCOMPARE(program.module.State().BoardTotal, (1U << 2U) | (1U << 16U));
    QCOMPARE(program.child("frmlights")->findChild<QPushButton*>(QStringLiteral("Command17"))->text(),
             QStringLiteral("On"));
}

void InfoNavigationTest::helpClosedByTheWindowSystemIsLikeExit_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close box";
    QTest::newRow("control menu Close") << "menu";
    QTest::newRow("Ctrl+W") << "Ctrl+W";
    QTest::newRow("Ctrl+F4") << "Ctrl+F4";
}

// With welcome, board and help open, help closed through the window system
// brings back the board that was in front before it, and the frame's menu.
void InfoNavigationTest::helpClosedByTheWindowSystemIsLikeExit() {
    QFETCH(QString, how);
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.frame));
    program.click("mnuStart");
    program.click("mnuHelp");
    QMdiSubWindow* help = program.sub("frmHelp1");
    if (how == QLatin1String("close box")) {
        help->close();
    } else if (how == QLatin1String("menu")) {
        QMenu* controlMenu = help->systemMenu();
        QVERIFY(controlMenu != nullptr);
        QAction* close = nullptr;
        for (QAction* action : controlMenu->actions()) {
            if (action->text().contains(QLatin1String("Close"))) {
                close = action;
            }
        }
        QVERIFY(close != nullptr);
        close->trigger();
    } else {
        const QKeySequence keys(how);
        QTest::keySequence(QApplication::focusWidget(), keys);
    }
    FrameDriver::settle();
    QCOMPARE(program.open(), QStringList({"frmWelcome", "frmlights"}));
    QCOMPARE(program.frame.area()->activeSubWindow(), program.sub("frmlights"));
    QCOMPARE(program.menu(), QStringList({"Start", "Help", "About", "Exit"}));
    // The board is in reach: its switches work, and Start does not hide it.
    program.click("frmlights:Command5");
    QCOMPARE(program.switchButton(5)->text(), QStringLiteral("On"));
    program.click("mnuHelp");
    QCOMPARE(program.open(), QStringList({"frmWelcome", "frmlights", "frmHelp1"}));
}

void InfoNavigationTest::restoredHelpTakesItsDesignedPlace() {
    FrameDriver program;
    program.frame.resize(1000, 800);
    program.frame.show();
    program.click("mnuHelp");
    QMdiSubWindow* help = program.sub("frmHelp1");
    QVERIFY(help->isMaximized());
    help->showNormal();
    QCOMPARE(help->geometry(), QRect(60 / 15, 345 / 15, 4680 / 15, 5370 / 15));
    QVERIFY(help->widget()->isVisible());
    help->showMaximized();
    QCOMPARE(help->geometry(), program.frame.area()->viewport()->rect());
}

// A maximized help window covered by the about box: the frame's caption and the
// caption buttons in the menu bar are no longer help's.
void InfoNavigationTest::captionAndButtonsBelongToTheActiveChild() {
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.frame));
    program.click("mnuHelp");
    const auto buttonsShown = [&program] {
        QWidget* corner = program.frame.menuBar()->cornerWidget(Qt::TopRightCorner);
        return corner != nullptr && corner->isVisibleTo(&program.frame);
    };
    QCOMPARE(program.frame.windowTitle(), QStringLiteral("Binary Numbers - [Help 1 -- General Information]"));
    QVERIFY(buttonsShown());
    program.click("activate:frmWelcome");
    QCOMPARE(program.frame.windowTitle(), QStringLiteral("Binary Numbers"));
    QVERIFY(!buttonsShown());
    program.click("mnuAbout");
    QCOMPARE(program.frame.area()->activeSubWindow(), program.sub("frmAbout"));
    QCOMPARE(program.frame.windowTitle(), QStringLiteral("Binary Numbers"));
    QVERIFY(!buttonsShown());
    program.click("activate:frmHelp1");
    QCOMPARE(program.frame.windowTitle(), QStringLiteral("Binary Numbers - [Help 1 -- General Information]"));
    QVERIFY(buttonsShown());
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
    // At least its designed size, border and caption included, and fixed.
    QVERIFY(about->width() >= 5865 / 15 && about->height() >= 4125 / 15);
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QCOMPARE(about->pos(), QPoint(45 / 15, 330 / 15));
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
        QVERIFY(!flags.testFlag(button));
    }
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
