// SPDX-License-Identifier: MIT
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "platform/qt/DesktopShell.h"
#include "platform/qt/QtMessageBox.h"

// Takes the addresses QDesktopServices would hand to the desktop, so no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Addresses in the order they arrived. One catcher serves all the data rows, so a test empties
    // the list before it opens anything.
    QList<QUrl> urls;

public slots:
    // QDesktopServices finds this by its name, "Open", so it must stay a slot that takes one QUrl.
    void Open(const QUrl& url) { urls << url; }
};

class QtServicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ShellHandsOnTheExactAddress_data();
    void ShellHandsOnTheExactAddress();
    void MessageBoxHasOnlyOkAndTheTitle();

private:
    UrlCatcher m_catcher;
};

void QtServicesTest::initTestCase() {
    for (const QString scheme : {"http", "https"}) {
        // A handler covers a single scheme, so http and https each need their own.
        QDesktopServices::setUrlHandler(scheme, &m_catcher, "Open");
    }
}

void QtServicesTest::cleanupTestCase() {
    for (const QString scheme : {"http", "https"}) {
        // The handlers point at m_catcher, so they are removed before it is destroyed with the
        // test object.
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void QtServicesTest::ShellHandsOnTheExactAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("http with path") << "http://tavolin.example.org/qev/educat.php";
    QTest::newRow("https home page") << "https://tavolin.example.org/";
    QTest::newRow("query and fragment") << "https://example.org/a?b=c&d=e#f";
}

void QtServicesTest::ShellHandsOnTheExactAddress() {
    QFETCH(QString, address);
    // Without this, the count below would include the address of the row before.
    m_catcher.urls.clear();
    DesktopShell shell;
    shell.Open(address.toStdString());
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.front().toString(), address);
}

void QtServicesTest::MessageBoxHasOnlyOkAndTheTitle() {
    const auto box = QtMessageBox(QStringLiteral("Tavolin"), QStringLiteral("Aceptar"))
                         .MakeBox(QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Tavolin"));
    QCOMPARE(box->text(), QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->buttons().size(), 1);
    // The second constructor argument replaces Qt's own wording of the standard OK button.
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("Aceptar"));
    // Plain text keeps Qt from reading markup into a message that happens to contain tags.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    // MakeBox only builds the box. Nothing is shown, so the test never waits for a click.
    QVERIFY(box->isHidden());
}

QTEST_MAIN(QtServicesTest)
#include "QtServicesTest.moc"
