// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "face/qt/AboutWindow.h"
#include "face/qt/LinkLabel.h"
#include "forms/MakerInfo.h"
#include "info/SysInfoLauncher.h"
#include "tests/common/CommandHarness.h"
#include "tests/common/LanguageScope.h"

// The about window on its own, with fake services; what it asks of the frame is logged.
class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void CaptionAndTexts_data();
    void CaptionAndTexts();
    void DescriptionIsFiveLines();
    void LogoIsTheBuiltInPicture();
    void OkKeys_data();
    void OkKeys();
    void EnterOnFocusedSysInfoPressesSysInfo();
    void FocusRunsOkSysInfoLink();
    void KeysOnTheFocusedLink_data();
    void KeysOnTheFocusedLink();
    void LinkIsALinkToAScreenReader();
    void LinkClickOpensTheHomePage();
    void SysInfoWithNothingFoundShowsOneMessageAndStaysOpen();
    void SysInfoStartsTheToolFound();

private:
    std::unique_ptr<AboutWindow> MakeAbout();

    // Owns the fakes and the command handling behind the window; replaced before each test
    // function and each data row.
    std::unique_ptr<CommandHarness> m_harness;
    // Points into m_harness, so it has to be set again whenever the harness is replaced.
    FakeServices* m_fakes = nullptr;
    // Gets one "ok" for each AboutOk command the window sends.
    QStringList m_frameCalls;
};

// QTest runs this before every data row too, so messages, started programs and opened addresses
// from one row can't be counted in the next.
void AboutWindowTest::init() {
    m_harness = std::make_unique<CommandHarness>();
    m_fakes = &m_harness->fakes;
    m_frameCalls.clear();
}

// Runs after each row, whatever the test was about: a registry entry still listed as open fails
// the test that left it there.
void AboutWindowTest::cleanup() {
    QVERIFY(m_fakes->registry.open.empty());
}

// Builds the window with a command handler that splits the traffic: AboutOk is written to
// m_frameCalls and goes no further, while other commands go to the harness and act on the fakes.
// The handler captures this, so the window must not outlive the test object; the tests keep it in
// a local variable.
std::unique_ptr<AboutWindow> AboutWindowTest::MakeAbout() {
    auto about = std::make_unique<AboutWindow>([this](const Command& command) {
        if (command == Command::Frame(FrameAction::AboutOk)) {
            m_frameCalls << QStringLiteral("ok");
        } else {
            m_harness->activate(command);
        }
    });
    return about;
}

// One row per label: the object name to look up and the exact text expected there.
void AboutWindowTest::CaptionAndTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << "lblTitle"
                           << "Tavolin";
    QTest::newRow("version") << "lblVersion"
                             << "Version 2.0.0";
    QTest::newRow("legal notice") << "lblDisclaimer" << QString::fromUtf8(MakerInfo::LegalNotice);
    QTest::newRow("home page") << "lblLink" << QString::fromUtf8(MakerInfo::HomePage);
}

void AboutWindowTest::CaptionAndTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    const auto about = MakeAbout();
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tavolin"));
    const auto* label = about->findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    // Plain text keeps QLabel from guessing at rich text, so characters such as < or & in a notice
    // appear as written.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

// The five lines are the notice, an empty line, the name in capitals, the street and the city. The
// doubled line break yields the empty piece that brings the split to 5, so none of the parts may
// hold a line break of its own.
void AboutWindowTest::DescriptionIsFiveLines() {
    const auto about = MakeAbout();
    const auto* description = about->findChild<QLabel*>(QStringLiteral("lblDescription"));
    QVERIFY(description != nullptr);
    const QString expected =
        QString::fromUtf8(MakerInfo::Notice) + "\r\n\r\n" + QString::fromUtf8(MakerInfo::Name).toUpper() +
        "\r\n" + QString::fromUtf8(MakerInfo::Street) + "\r\n" + QString::fromUtf8(MakerInfo::City);
    QCOMPARE(description->text(), expected);
    QCOMPARE(description->text().split(QStringLiteral("\r\n")).size(), 5);
}

void AboutWindowTest::LogoIsTheBuiltInPicture() {
    const QImage logo(QStringLiteral(":/about/logo.bmp"));
    QCOMPARE(logo.size(), QSize(83, 71));
    // 24 bit planes pin the colour depth as well as the size, so a picture saved with a palette
    // would fail here.
    QCOMPARE(logo.bitPlaneCount(), 24);
    const auto about = MakeAbout();
    const auto* icon = about->findChild<QLabel*>(QStringLiteral("picIcon"));
    QVERIFY(icon != nullptr);
    QCOMPARE(icon->pixmap().size(), QSize(83, 71));
    // Sized to the picture and its sunken border, at its place.
    QCOMPARE(icon->geometry(), QRect(120 / 15, 240 / 15, 83 + 4, 71 + 4));
    QCOMPARE(icon->palette().color(QPalette::Window), QColor(192, 192, 192));
}

// Enter and Escape work as the dialog's default and cancel keys, while Space presses OK because
// that button has the focus.
void AboutWindowTest::OkKeys_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space on OK") << int(Qt::Key_Space);
}

void AboutWindowTest::OkKeys() {
    QFETCH(int, key);
    const auto about = MakeAbout();
    about->show();
    // Until the window is active there may be no focus widget, and the key below would have no
    // receiver.
    QVERIFY(QTest::qWaitForWindowActive(about.get()));
    // Keys go where the user's would: to the focused control, OK when the window opens.
    QVERIFY(QApplication::focusWidget() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    // Comparing the whole list also shows that one key press sends the command once and not twice.
    QCOMPARE(m_frameCalls, QStringList{QStringLiteral("ok")});
    QVERIFY(m_fakes->messages.shown.empty());
}

// Enter belongs to the focused button before the default one. The fake registry is empty here, so
// pressing System Info shows one message, and that message is the proof that this button and not
// OK was pressed.
void AboutWindowTest::EnterOnFocusedSysInfoPressesSysInfo() {
    const auto about = MakeAbout();
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about.get()));
    auto* sysInfo = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    sysInfo->setFocus();
    QTest::keyClick(sysInfo, Qt::Key_Return);
    QCOMPARE(m_fakes->messages.shown.size(), 1U);
    QVERIFY(m_frameCalls.isEmpty());
    // Escape still means OK.
    QTest::keyClick(sysInfo, Qt::Key_Escape);
    QCOMPARE(m_frameCalls, QStringList{QStringLiteral("ok")});
}

// Three Tabs go from OK to System Info to the link and back to OK, which also proves that no other
// control takes part in the Tab order.
void AboutWindowTest::FocusRunsOkSysInfoLink() {
    const auto about = MakeAbout();
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about.get()));
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* sysInfo = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(sysInfo->text(), QStringLiteral("&System Info..."));
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sysInfo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about->findChild<LinkLabel*>(QStringLiteral("lblLink")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
}

// The two flags are expected results: whether the home page is opened, and whether the frame is
// told OK. Enter must not do both, although OK is the default button.
void AboutWindowTest::KeysOnTheFocusedLink_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("ok");
    QTest::newRow("Enter opens the link, not OK") << int(Qt::Key_Return) << true << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << true << false;
    QTest::newRow("Escape still means OK") << int(Qt::Key_Escape) << false << true;
}

void AboutWindowTest::KeysOnTheFocusedLink() {
    QFETCH(int, key);
    QFETCH(bool, opens);
    QFETCH(bool, ok);
    const auto about = MakeAbout();
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about.get()));
    auto* link = about->findChild<LinkLabel*>(QStringLiteral("lblLink"));
    // Gives the focus with the reason a Tab key would carry, so the link is reached the way a
    // keyboard user reaches it.
    link->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), link);
    QTest::keyClick(link, static_cast<Qt::Key>(key));
    // The whole list is compared, so an address opened twice fails as well; for Escape the list
    // must stay empty.
    QCOMPARE(m_fakes->shell.opened,
             opens ? std::vector<std::string>{MakerInfo::HomePage} : std::vector<std::string>{});
    QCOMPARE(m_frameCalls.contains(QStringLiteral("ok")), ok);
}

void AboutWindowTest::LinkIsALinkToAScreenReader() {
    const auto about = MakeAbout();
    auto* link = about->findChild<LinkLabel*>(QStringLiteral("lblLink"));
    // Qt owns the interface and keeps it in its cache, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(MakerInfo::HomePage));
    QVERIFY(accessible->state().focusable);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions != nullptr);
    // "click" is the fixed key by which the action is called; the localized name below is what the
    // user hears.
    QCOMPARE(actions->actionNames(), QStringList{QStringLiteral("click")});
    QCOMPARE(actions->localizedActionName(QStringLiteral("click")), QStringLiteral("Jump"));
    QCOMPARE(actions->localizedActionDescription(QStringLiteral("click")),
             QStringLiteral("Opens the address in the web browser"));
    {
        // The same interface is asked again under German, so the name has to be looked up at each
        // call and not stored when the link was made.
        const LanguageScope german("de");
        QCOMPARE(actions->localizedActionName(QStringLiteral("click")), QStringLiteral("Springen"));
    }
    // Runs the action as assistive software would, without mouse or keyboard, and must end in the
    // same opened address as a click.
    actions->doAction(QStringLiteral("click"));
    QCOMPARE(m_fakes->shell.opened, std::vector<std::string>{MakerInfo::HomePage});
}

void AboutWindowTest::LinkClickOpensTheHomePage() {
    const auto about = MakeAbout();
    auto* link = about->findChild<LinkLabel*>(QStringLiteral("lblLink"));
    QVERIFY(link != nullptr);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->font().underline());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_fakes->shell.opened, std::vector<std::string>{MakerInfo::HomePage});
    // Following the link must leave the window open, so no OK may reach the frame.
    QVERIFY(m_frameCalls.isEmpty());
}

void AboutWindowTest::SysInfoWithNothingFoundShowsOneMessageAndStaysOpen() {
    const auto about = MakeAbout();
    about->show();
    QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    // Nothing was put into the fake registry, so the search for a tool ends without a result. The
    // list comparison checks both the wording and that the message comes once.
    QCOMPARE(m_fakes->messages.shown, std::vector<std::string>{SYSINFO_UNAVAILABLE});
    QVERIFY(m_fakes->launcher.started.empty());
    QVERIFY(about->isVisible());
    QVERIFY(m_frameCalls.isEmpty());
}

void AboutWindowTest::SysInfoStartsTheToolFound() {
    // This has to come before the click, which is when the registry is searched. The blanks in the
    // path check that it reaches the launcher as one piece, neither cut at a blank nor put in
    // quotes.
    m_fakes->registry.SetText(R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH",
                              "/usr/bin/tool with blanks");
    const auto about = MakeAbout();
    QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    QCOMPARE(m_fakes->launcher.started, std::vector<std::string>{"/usr/bin/tool with blanks"});
    QVERIFY(m_fakes->messages.shown.empty());
}

// Supplies main with a QApplication, which widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
