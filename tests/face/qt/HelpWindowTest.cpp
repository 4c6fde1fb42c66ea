// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "face/qt/HelpWindow.h"
#include "face/qt/LinkLabel.h"
#include "forms/Forms.h"
#include "forms/MakerInfo.h"
#include "tests/common/CommandHarness.h"

// Checks the help window on its own, without the frame: its texts, fonts and colours, the link and
// the one menu item. Each test makes a new HelpWindow and hands it the harness's activate
// callback, through which link and menu commands reach fakes that record them. The harness is a
// member and lives through all the tests, so its records carry over from one to the next. Tests
// that read them therefore clear them, either before acting or afterwards.
class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void Caption();
    void LabelTexts_data();
    void LabelTexts();
    void ContactLinesInItalics_data();
    void ContactLinesInItalics();
    void LinkLooksLikeALink();
    void LinkClickOpensItsAddress();
    void PressWithoutReleaseOnTheLinkOpensNothing();
    void LinkIsTheOnlyKeyboardStop_data();
    void LinkIsTheOnlyKeyboardStop();
    void ExitIsItsOnlyMenuItem();

private:
    CommandHarness m_program;
    // Bound to a part of m_program, so it has to be declared after it.
    FakeShell& m_shell = m_program.fakes.shell;
};

void HelpWindowTest::Caption() {
    HelpWindow help(m_program.activate);
    QCOMPARE(help.windowTitle(), QStringLiteral("Help 1 -- General Information"));
    QCOMPARE(help.palette().color(QPalette::Window), QColor(255, 255, 255));
    // This is the family asked for, not the font it resolves to, so it holds on a machine without
    // that font.
    QCOMPARE(help.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(help.font().pointSize(), 12);
    QVERIFY(help.font().bold());
}

void HelpWindowTest::LabelTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Maker texts are read as UTF-8, which keeps letters outside ASCII whole.
    const auto maker = [](const char* text) { return QString::fromUtf8(text); };
    // Blanks are compared exactly, the double ones within this line as well as those at the end of
    // Label3.
    QTest::newRow("1 freeware, double blanks") << "Label1"
                                               << "1. This is  FREEWARE and may  be shared freely.";
    QTest::newRow("2 enjoy") << "Label2"
                             << "2. Enjoy learning the Binary number system.";
    QTest::newRow("3 two trailing blanks") << "Label3"
                                           << "3. Other software is available at:  ";
    QTest::newRow("4 designer") << "Label4"
                                << "4. This program was designed by " + maker(MakerInfo::Name) + ".";
    QTest::newRow("5 set at load, spelling kept")
        << "Label10"
        << "5. This program shows how the ON - OFF switches of a computer form Binary Numbers. It also shows "
           "the "
           "relationship between Binary Numbers, Decmial Numbers, Hexadecimal Numbers and Octal numbers.";
    QTest::newRow("6 questions") << "Label5"
                                 << "6. Direct all questions to:";
    QTest::newRow("name") << "Label6" << maker(MakerInfo::Name);
    QTest::newRow("street") << "Label7" << maker(MakerInfo::Street);
    QTest::newRow("city") << "Label8" << maker(MakerInfo::City);
    QTest::newRow("phone") << "Label9" << maker(MakerInfo::Phone);
    QTest::newRow("link") << "lblLink"
                          << "http://" + maker(MakerInfo::WebHost) + "/qev/educat.php";
}

void HelpWindowTest::LabelTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    HelpWindow help(m_program.activate);
    const auto* label = help.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    // Maker texts are shown as they are, never read as markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void HelpWindowTest::ContactLinesInItalics_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("italic");
    QTest::newRow("paragraph") << "Label2" << false;
    QTest::newRow("questions") << "Label5" << false;
    // The label's name also serves as the name of its row.
    for (const char* contact : {"Label6", "Label7", "Label8", "Label9"}) {
        QTest::newRow(contact) << contact << true;
    }
}

void HelpWindowTest::ContactLinesInItalics() {
    QFETCH(QString, name);
    QFETCH(bool, italic);
    HelpWindow help(m_program.activate);
    const auto* label = help.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->font().italic(), italic);
    // Italics come on top of the bold 12 point font; they do not replace it.
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSize(), 12);
}

void HelpWindowTest::LinkLooksLikeALink() {
    HelpWindow help(m_program.activate);
    const auto* link = help.findChild<LinkLabel*>(QStringLiteral("lblLink"));
    QVERIFY(link != nullptr);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->font().underline());
    // The label is just as large as its text needs, so a click well beside the text misses the
    // link.
    QCOMPARE(link->size(), link->sizeHint());
    // The design is in twips, 15 to the pixel: 5040 and 1800 give 336 and 120.
    QCOMPARE(link->pos(), QPoint(5040 / 15, 1800 / 15));
}

void HelpWindowTest::LinkClickOpensItsAddress() {
    // The fake shell is shared by all the tests, so addresses opened earlier would break the exact
    // comparison below.
    m_shell.opened.clear();
    HelpWindow help(m_program.activate);
    auto* link = help.findChild<LinkLabel*>(QStringLiteral("lblLink"));
    QVERIFY(link != nullptr);
    QTest::mouseClick(link, Qt::LeftButton);
    // Comparing the whole list also shows that one click opens the address only once.
    QCOMPARE(m_shell.opened, std::vector<std::string>{link->text().toStdString()});
    QCOMPARE(m_shell.opened.front(), HelpForm::LinkAddress());
}

void HelpWindowTest::PressWithoutReleaseOnTheLinkOpensNothing() {
    m_shell.opened.clear();
    HelpWindow help(m_program.activate);
    auto* link = help.findChild<LinkLabel*>(QStringLiteral("lblLink"));
    QVERIFY(link != nullptr);
    QTest::mousePress(link, Qt::LeftButton);
    // The release falls outside the label, beyond its top left corner, which calls the click off.
    // The right button must not open the link either.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::mouseClick(link, Qt::RightButton);
    QVERIFY(m_shell.opened.empty());
}

void HelpWindowTest::LinkIsTheOnlyKeyboardStop_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// The link has the focus when the window opens, keeps it over Tab, and opens on Enter or Space.
void HelpWindowTest::LinkIsTheOnlyKeyboardStop() {
    QFETCH(int, key);
    m_shell.opened.clear();
    HelpWindow help(m_program.activate);
    help.show();
    // Keyboard focus needs an active window; without one focusWidget gives null.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    auto* link = help.findChild<LinkLabel*>(QStringLiteral("lblLink"));
    QCOMPARE(QApplication::focusWidget(), link);
    // Tab looks for the next stop and comes back to the link, as there is no other.
    QTest::keyClick(link, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    QTest::keyClick(link, static_cast<Qt::Key>(key));
    QCOMPARE(m_shell.opened, std::vector<std::string>{HelpForm::LinkAddress()});
}

void HelpWindowTest::ExitIsItsOnlyMenuItem() {
    HelpWindow help(m_program.activate);
    QCOMPARE(help.actions().size(), 1);
    QAction* exit = help.actions().front();
    QCOMPARE(exit->objectName(), QStringLiteral("mnuExit"));
    QCOMPARE(exit->text(), QStringLiteral("Exit"));
    exit->trigger();
    QCOMPARE(m_program.frameActions, std::vector<FrameAction>{FrameAction::HelpExit});
    // The harness outlives this test, so its record is emptied for whichever runs next.
    m_program.frameActions.clear();
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
