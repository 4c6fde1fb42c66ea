// SPDX-License-Identifier: MIT
// What Qt draws itself of the windows speaks the program's language: a child's control menu and
// its shortcut, the frame's caption while the child is maximized and a scroll bar's menu, and every
// other text of those parts that Qt asks for (its caption buttons' tool tips). In English each is
// Qt's own text.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "face/qt/Fonts.h"
#include "face/qt/ToolkitTranslator.h"
#include "forms/ToolkitTexts.h"
#include "tests/common/FrameDriver.h"
#include "tests/common/LanguageScope.h"

namespace {

const QString HelpName = QStringLiteral("frmHelp1");

// The texts of a menu's items, without its separators.
QStringList TextsOf(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    return texts;
}

// The menu a right click on the scroll bar opens: read, then closed, while it waits for the user.
QStringList ScrollMenuOf(QScrollBar* bar) {
    QStringList texts;
    QTimer::singleShot(0, bar, [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = TextsOf(menu->actions());
            menu->close();
        }
    });
    const QPoint middle = bar->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, middle, bar->mapToGlobal(middle));
    QApplication::sendEvent(bar, &click);
    return texts;
}

} // namespace

class ToolkitTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        InstallToolkitTexts();
    }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void ChildWindowTexts_data();
    void ChildWindowTexts();
    void WhatQtAsksFor_data();
    void WhatQtAsksFor();
    void PseudoLanguageLeavesNoneOut();
};

void ToolkitTextsTest::ChildWindowTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("controlMenu");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("upright");
    QTest::addColumn<QStringList>("lying");
    QTest::newRow("English is Qt's own")
        << "en"
        << QStringList{"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "Stay on &Top", "&Close"}
        << "Ctrl"
        << "Binary Numbers - [Help 1 -- General Information]"
        << QStringList{"Scroll here", "Top", "Bottom", "Page up", "Page down", "Scroll up", "Scroll down"}
        << QStringList{"Scroll here", "Left edge",   "Right edge",  "Page left",
                       "Page right",  "Scroll left", "Scroll right"};
    QTest::newRow("German") << "de"
                            << QStringList{"&Wiederherstellen", "&Verschieben", "&Größe ändern",
                                           "Mi&nimieren",       "Ma&ximieren",  "Im Vordergrund &bleiben",
                                           "&Schließen"}
                            << "Strg"
                            << "Binärzahlen - [Hilfe 1 – Allgemeine Informationen]"
                            << QStringList{"Hierher scrollen",
                                           "Anfang",
                                           "Ende",
                                           "Eine Seite nach oben",
                                           "Eine Seite nach unten",
                                           "Nach oben scrollen",
                                           "Nach unten scrollen"}
                            << QStringList{"Hierher scrollen",       "Linker Rand",
                                           "Rechter Rand",           "Eine Seite nach links",
                                           "Eine Seite nach rechts", "Nach links scrollen",
                                           "Nach rechts scrollen"};
}

void ToolkitTextsTest::ChildWindowTexts() {
    QFETCH(QString, language);
    QFETCH(QStringList, controlMenu);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QStringList, upright);
    QFETCH(QStringList, lying);
    const LanguageScope scope(language.toStdString());
    FrameDriver program;
    program.frame.show();
    program.Click("mnuHelp");
    QMdiSubWindow* help = program.Sub(HelpName);
    QVERIFY(help != nullptr && help->isMaximized());

    const QList<QAction*> menu = help->systemMenu()->actions();
    QCOMPARE(TextsOf(menu), controlMenu);
    // Close's key, Ctrl+W or Ctrl+F4 as the platform has it, names the Control key as keyboards do.
    const QString closeKeys = menu.last()->shortcut().toString(QKeySequence::NativeText);
    QVERIFY2(closeKeys.startsWith(control + QLatin1Char('+')), qPrintable(closeKeys));
    QTRY_COMPARE(program.frame.windowTitle(), caption);
    help->showNormal();
    auto* scroller = qobject_cast<QScrollArea*>(help->widget());
    QVERIFY(scroller != nullptr);
    QCOMPARE(ScrollMenuOf(scroller->verticalScrollBar()), upright);
    QCOMPARE(ScrollMenuOf(scroller->horizontalScrollBar()), lying);
}

// What Qt asks for by its own English, as it asks: the tool tips of a child's caption buttons and
// of its icon, the caption's parts, and a text of a part the catalogues leave to Qt.
void ToolkitTextsTest::WhatQtAsksFor_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("shown");
    const QList<std::array<const char*, 3>> rows{
        {"QMdiSubWindow", "Minimize", "Minimieren"},
        {"QMdiSubWindow", "Maximize", "Maximieren"},
        {"QMdiSubWindow", "Restore Down", "Verkleinern"},
        {"QMdiSubWindow", "Restore", "Wiederherstellen"},
        {"QMdiSubWindow", "Close", "Schließen"},
        {"QMdiSubWindow", "Menu", "Menü"},
        {"QMdiSubWindow", "%1 - [%2]", "%1 - [%2]"},
        {"QMdiSubWindow", "- [%1]", "- [%1]"},
        {"QShortcut", "Ctrl", "Strg"},
        {"QScrollBar", "Page left", "Eine Seite nach links"},
        {"QSpiAccessibleBridge", "push button", "Knopf"},
        {"QSpiAccessibleBridge", "menu item", "Menüeintrag"},
        {"QAccessibleActionInterface", "Toggle", "Umschalten"},
        {"QAccessibleActionInterface", "Triggers the action", "Löst die Aktion aus"},
        // Not a text of the parts above: Qt keeps its own.
        {"QShortcut", "Shift", "Shift"},
        {"QMessageBox", "Close", "Close"},
        {"QScrollBar", "Minimize", "Minimize"},
        {"QSpiAccessibleBridge", "tree", "tree"},
    };
    for (const auto& [context, english, german] : rows) {
        const QString name = QString::fromUtf8(context) + QLatin1Char(' ') + QString::fromUtf8(english);
        QTest::newRow(qPrintable(name + " (C)")) << "en" << context << english << QString::fromUtf8(english);
        QTest::newRow(qPrintable(name + " (de)")) << "de" << context << english << QString::fromUtf8(german);
    }
}

void ToolkitTextsTest::WhatQtAsksFor() {
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, english);
    QFETCH(QString, shown);
    const LanguageScope scope(language.toStdString());
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(english)), shown);
}

// Every text of those parts comes from the catalogue: in the pseudo-language each is in brackets.
void ToolkitTextsTest::PseudoLanguageLeavesNoneOut() {
    const LanguageScope scope("qps");
    FrameDriver program;
    program.frame.show();
    program.Click("mnuHelp");
    QMdiSubWindow* help = program.Sub(HelpName);
    QVERIFY(help != nullptr);
    QStringList texts = TextsOf(help->systemMenu()->actions());
    help->showNormal();
    auto* scroller = qobject_cast<QScrollArea*>(help->widget());
    QVERIFY(scroller != nullptr);
    texts << ScrollMenuOf(scroller->verticalScrollBar()) << ScrollMenuOf(scroller->horizontalScrollBar());
    QCOMPARE(texts.size(), 7 + 7 + 7);
    for (const ToolkitText& text : ToolkitTexts) {
        texts << QString::fromStdString(TranslateToolkitText(text.part, text.english).value_or(""));
    }
    for (const QString& text : texts) {
        QVERIFY2(text.startsWith(QLatin1Char('[')) && text.contains(QLatin1Char(']')), qPrintable(text));
    }
}

QTEST_MAIN(ToolkitTextsTest)
#include "ToolkitTextsTest.moc"
