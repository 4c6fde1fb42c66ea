// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "board/Module1.h"
#include "face/qt/Fonts.h"
#include "face/qt/FrameWindow.h"
#include "info/SysInfoLauncher.h"
#include "tests/common/FrameDriver.h"

// The help and about windows inside the running frame, on fake services.
class InfoNavigationTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the substitutes are in place before any window is made.
    void initTestCase() { InstallFontSubstitutes(); }
    // Runs after every test and every data row. The FrameDriver is local to each test, so its
    // frame must be gone by now; a window left over could disturb focus and activation in the
    // next.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void HelpMenuStandsInTheMenuBarWhileHelpIsActive();
    void HelpExitKeepsTheBoardAsItWas();
    void HelpClosedByTheWindowSystemIsLikeExit_data();
    void HelpClosedByTheWindowSystemIsLikeExit();
    void RestoredHelpTakesItsDesignedPlace();
    void CaptionAndButtonsBelongToTheActiveChild();
    void AboutIsAFixedDialogBesideAMaximizedChild();
    void AboutOpensWithFocusOnOkAndEscapeBringsWelcomeBack();
    void SysInfoWithNothingFoundShowsOneMessageAndAboutStays();
    void LinksInTheFrameReachTheShell_data();
    void LinksInTheFrameReachTheShell();
};

void InfoNavigationTest::HelpMenuStandsInTheMenuBarWhileHelpIsActive() {
    FrameDriver program;
    program.frame.show();
    program.Click("mnuHelp");
    QMdiSubWindow* help = program.Sub("frmHelp1");
    QVERIFY(help != nullptr);
    QCOMPARE(help->windowTitle(), QStringLiteral("Help 1 -- General Information"));
    QVERIFY(help->isMaximized());
    // Unlike the board, help keeps its window frame while maximized.
    QVERIFY(!help->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(program.Menu(), QStringList{"Exit"});
    // The bar holds the help window's own action, not a copy with the same text.
    QCOMPARE(program.frame.menuBar()->actions().front(), program.Child("frmHelp1")->actions().front());

    // Only the activation changes here and help stays open, so the menu follows the active child
    // and not the set of open ones.
    program.frame.Area()->setActiveSubWindow(program.Sub("frmWelcome"));
    QCOMPARE(program.Menu(), QStringList({"Start", "Help", "About", "Exit"}));
    program.frame.Area()->setActiveSubWindow(help);
    QCOMPARE(program.Menu(), QStringList{"Exit"});

    // The part before the colon names the child window, the part after it the item or control
    // inside.
    program.Click("frmHelp1:mnuExit");
    QCOMPARE(program.Child("frmHelp1"), nullptr);
    QCOMPARE(program.Menu(), QStringList({"Start", "Help", "About", "Exit"}));
}

void InfoNavigationTest::HelpExitKeepsTheBoardAsItWas() {
    FrameDriver program;
    program.frame.show();
    program.Click("mnuStart");
    for (const int n : {3, 17}) {
        QTest::mouseClick(program.SwitchButton(n), Qt::LeftButton);
    }
    program.Click("mnuHelp");
    program.Click("frmHelp1:mnuExit");
    QCOMPARE(program.frame.Area()->activeSubWindow(), program.Sub("frmlights"));
    // Switch n stands for bit n - 1: switches 3 and 17 give 4 + 65536 = 65540.
    QCOMPARE(program.module.State().BoardTotal, (1U << 2U) | (1U << 16U));
    QCOMPARE(program.Child("frmlights")->findChild<QPushButton*>(QStringLiteral("Command17"))->text(),
             QStringLiteral("On"));
}

// "close box" and "menu" choose a branch in the test; any other value is read as a key sequence.
void InfoNavigationTest::HelpClosedByTheWindowSystemIsLikeExit_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close box";
    QTest::newRow("control menu Close") << "menu";
    QTest::newRow("Ctrl+W") << "Ctrl+W";
    QTest::newRow("Ctrl+F4") << "Ctrl+F4";
}

// With welcome, board and help open, help closed through the window system
// brings back the board that was in front before it, and the frame's menu.
void InfoNavigationTest::HelpClosedByTheWindowSystemIsLikeExit() {
    QFETCH(QString, how);
    FrameDriver program;
    program.frame.show();
    // The key rows send their keys to the focus widget, which exists only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&program.frame));
    program.Click("mnuStart");
    program.Click("mnuHelp");
    QMdiSubWindow* help = program.Sub("frmHelp1");
    if (how == QLatin1String("close box")) {
        help->close();
    } else if (how == QLatin1String("menu")) {
        QMenu* controlMenu = help->systemMenu();
        QVERIFY(controlMenu != nullptr);
        QAction* close = nullptr;
        for (QAction* action : controlMenu->actions()) {
            // The action's text may carry an ampersand or a shortcut, so it is searched and not
            // compared.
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
    // Closing can leave work to the event loop, so the state is read only after this.
    FrameDriver::Settle();
    QCOMPARE(program.Open(), QStringList({"frmWelcome", "frmlights"}));
    QCOMPARE(program.frame.Area()->activeSubWindow(), program.Sub("frmlights"));
    QCOMPARE(program.Menu(), QStringList({"Start", "Help", "About", "Exit"}));
    // The board is in reach: its switches work, and Start does not hide it.
    program.Click("frmlights:Command5");
    QCOMPARE(program.SwitchButton(5)->text(), QStringLiteral("On"));
    // Help must open anew, which shows that the closed window is no longer taken for an open one.
    program.Click("mnuHelp");
    QCOMPARE(program.Open(), QStringList({"frmWelcome", "frmlights", "frmHelp1"}));
}

void InfoNavigationTest::RestoredHelpTakesItsDesignedPlace() {
    FrameDriver program;
    // The designed place ends at 316 across and 381 down, well inside a frame of this size.
    program.frame.resize(1000, 800);
    program.frame.show();
    program.Click("mnuHelp");
    QMdiSubWindow* help = program.Sub("frmHelp1");
    QVERIFY(help->isMaximized());
    help->showNormal();
    // At 15 twips to the pixel this is position 4, 23 and size 312 x 358.
    QCOMPARE(help->geometry(), QRect(60 / 15, 345 / 15, 4680 / 15, 5370 / 15));
    QVERIFY(help->widget()->isVisible());
    help->showMaximized();
    QCOMPARE(help->geometry(), program.frame.Area()->viewport()->rect());
}

// A maximized help window covered by the about box: the frame's caption and the
// caption buttons in the menu bar are no longer help's.
void InfoNavigationTest::CaptionAndButtonsBelongToTheActiveChild() {
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.frame));
    program.Click("mnuHelp");
    // A bar without a corner widget counts as showing no buttons, so the check does not depend on
    // the widget being there while another child is active.
    const auto buttonsShown = [&program] {
        QWidget* corner = program.frame.menuBar()->cornerWidget(Qt::TopRightCorner);
        return corner != nullptr && corner->isVisibleTo(&program.frame);
    };
    QCOMPARE(program.frame.windowTitle(), QStringLiteral("Binary Numbers - [Help 1 -- General Information]"));
    QVERIFY(buttonsShown());
    // With "activate:" in front, the name is that of an open child to bring forward, not of an
    // item to click. Welcome also has to be in front for the next step: while help is active the
    // bar holds only help's Exit.
    program.Click("activate:frmWelcome");
    QCOMPARE(program.frame.windowTitle(), QStringLiteral("Binary Numbers"));
    QVERIFY(!buttonsShown());
    program.Click("mnuAbout");
    QCOMPARE(program.frame.Area()->activeSubWindow(), program.Sub("frmAbout"));
    QCOMPARE(program.frame.windowTitle(), QStringLiteral("Binary Numbers"));
    // Help is still open behind the about box, so being maximized is not enough to own the caption
    // and buttons; the child must also be the active one.
    QVERIFY(!buttonsShown());
    program.Click("activate:frmHelp1");
    QCOMPARE(program.frame.windowTitle(), QStringLiteral("Binary Numbers - [Help 1 -- General Information]"));
    QVERIFY(buttonsShown());
}

void InfoNavigationTest::AboutIsAFixedDialogBesideAMaximizedChild() {
    FrameDriver program;
    program.frame.show();
    program.Click("mnuHelp");
    // Help's own menu has no About, so the frame's menu is brought back first.
    program.Click("activate:frmWelcome");
    program.Click("mnuAbout");
    QMdiSubWindow* about = program.Sub("frmAbout");
    QVERIFY(about != nullptr);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tavolin"));
    QVERIFY(!about->isMaximized());
    QVERIFY(program.Sub("frmHelp1")->isMaximized());
    // At least its designed size, border and caption included, and fixed.
    QVERIFY(about->width() >= 5865 / 15 && about->height() >= 4125 / 15);
    // Equal limits leave no other size to drag the window to.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    // 45 and 330 twips are 3 and 22 pixels.
    QCOMPARE(about->pos(), QPoint(45 / 15, 330 / 15));
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
        QVERIFY(!flags.testFlag(button));
    }
    // The about window has no menu of its own: the frame's stands.
    QCOMPARE(program.Menu(), QStringList({"Start", "Help", "About", "Exit"}));
}

void InfoNavigationTest::AboutOpensWithFocusOnOkAndEscapeBringsWelcomeBack() {
    FrameDriver program;
    program.frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.frame));
    program.Click("mnuAbout");
    auto* ok = program.Child("frmAbout")->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    // The focus can come with later events, so the comparison is retried.
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Opening About leaves it as the only child here, so a list with Welcome alone shows that
    // Escape closed About and that Welcome was opened again.
    QTRY_COMPARE(program.Open(), QStringList{"frmWelcome"});
}

void InfoNavigationTest::SysInfoWithNothingFoundShowsOneMessageAndAboutStays() {
    FrameDriver program;
    program.frame.show();
    program.Click("mnuAbout");
    program.Click("frmAbout:cmdSysInfo");
    QCOMPARE(program.fakes.messages.shown, std::vector<std::string>{SYSINFO_UNAVAILABLE});
    // The message stands in place of a launch, so nothing may have been started as well.
    QVERIFY(program.fakes.launcher.started.empty());
    QCOMPARE(program.Open(), QStringList{"frmAbout"});
    QVERIFY(program.fakes.registry.open.empty());
}

// Both windows call their link label lblLink, so one test body serves the two rows.
void InfoNavigationTest::LinksInTheFrameReachTheShell_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << "mnuHelp"
                          << "frmHelp1";
    QTest::newRow("about") << "mnuAbout"
                           << "frmAbout";
}

void InfoNavigationTest::LinksInTheFrameReachTheShell() {
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    FrameDriver program;
    program.frame.show();
    program.Click(menuItem);
    auto* link = program.Child(window)->findChild<QLabel*>(QStringLiteral("lblLink"));
    QTest::mouseClick(link, Qt::LeftButton);
    // The label's text is itself the address, so the two are compared directly.
    QCOMPARE(program.fakes.shell.opened, std::vector<std::string>{link->text().toStdString()});
    // Following the link leaves its window open and last in the list.
    QCOMPARE(program.Open().last(), window);
}

// The test class is declared in a source file, so its moc output is included right after this
// line; without it the Q_OBJECT parts would not link.
QTEST_MAIN(InfoNavigationTest)
#include "InfoNavigationTest.moc"
