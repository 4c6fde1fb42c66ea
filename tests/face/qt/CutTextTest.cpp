// SPDX-License-Identifier: MIT
// Every window of the frame in a language whose texts are longer than the design's English:
// each control shows its whole text, measured in its own font, and no two controls with text
// overlap unless the design has them so. The pseudo-language says every text 40 % longer.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

#include "face/qt/Fonts.h"
#include "face/qt/QtText.h"
#include "forms/Forms.h"
#include "forms/Language.h"
#include "tests/common/FrameDriver.h"
#include "tests/common/LanguageScope.h"

namespace {

// The frame made in the language, as the program entry chooses it before the first window.
struct Speaking {
    explicit Speaking(const QString& code)
        : scope(code.toStdString()) {}
    // Members are constructed in the order they are declared and destroyed in reverse, so the
    // language is in force before the frame is made and stays until the frame is gone. This order
    // must be kept.
    LanguageScope scope;
    FrameDriver program;
};

// The room a control has for its text: a button's inside its frame, a label's inside its margins.
QRect TextArea(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        // initFrom copies the widget's state, rectangle and font metrics but no button features.
        // Some styles reserve room around default buttons, so without the flags set below the area
        // could come out larger than the button really has.
        option.initFrom(button);
        if (button->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        if (button->isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return widget.contentsRect();
}

// Gives an empty string for a control that is neither button nor label, which the test takes as
// nothing to check. A new kind of control with text needs a branch here and in CutOf, or it is
// passed over.
QString TextOf(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    return {};
}

// What of the text does not show: empty when it all does.
QString CutOf(const QWidget& widget) {
    const QString text = TextOf(widget);
    const QRect area = TextArea(widget);
    const QFontMetrics metrics(widget.font());
    QSize needed;
    if (qobject_cast<const QPushButton*>(&widget) != nullptr) {
        // The flag makes an ampersand mark the next letter instead of taking up width: "&OK" is
        // measured as "OK".
        needed = metrics.size(Qt::TextShowMnemonic, text);
    } else {
        // The cast holds because the caller passes only controls whose TextOf is not empty, and
        // those are buttons or labels.
        const auto* label = qobject_cast<const QLabel*>(&widget);
        // A wrapped label is laid out within its own width and can run out of height; an unwrapped
        // one can run out of width. The rectangle below has practically no height limit, so the
        // full need comes back.
        const int flags = static_cast<int>(Qt::AlignLeft | Qt::AlignTop) |
                          (label->wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
        needed = metrics.boundingRect(QRect(0, 0, area.width(), QWIDGETSIZE_MAX), flags, text).size();
    }
    // An exact fit counts as whole: a text of 120 x 16 passes in 120 x 16 and is reported in 119 x
    // 16.
    if (needed.width() <= area.width() && needed.height() <= area.height()) {
        return {};
    }
    return QStringLiteral("%1 needs %2 x %3 px, has %4 x %5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(area.width())
        .arg(area.height());
}

// Looks both controls up by object name, so each widget must carry the name of its design control.
// The rectangles stay in twips, since they are compared only with each other. Touching edges are
// no overlap: a control at left 0 with width 100 ends at 99, and its neighbour may start at 100.
bool OverlapAsDesigned(const WindowDesign& english, const QWidget& a, const QWidget& b) {
    const auto rectOf = [&english](const QWidget& widget) {
        const TwipsRect& r = english.ControlNamed(widget.objectName().toStdString()).rect;
        return QRect(r.left, r.top, r.width, r.height);
    };
    return rectOf(a).intersects(rectOf(b));
}

// German, the longest of the real languages, and the pseudo-language. English keeps the design.
const QStringList Languages{QStringLiteral("de"), QStringLiteral("qps")};

} // namespace

// Each row names a language, in which Speaking builds the whole program. The tests then compare
// what the fonts need with the room the widgets got; English serves only as the reference for
// names and intended overlaps.
class CutTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // Two languages by four windows give eight rows. Welcome has no menu item because the frame
    // shows it from the start; the others are opened through the item named here.
    void ChildWindowsShowEveryTextWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("menuItem");
        const std::array<std::pair<ChildKind, const char*>, 4> windows{{{ChildKind::Welcome, ""},
                                                                        {ChildKind::Board, "mnuStart"},
                                                                        {ChildKind::Help, "mnuHelp"},
                                                                        {ChildKind::About, "mnuAbout"}}};
        for (const QString& language : Languages) {
            for (const auto& [kind, menuItem] : windows) {
                const QString window = ToQString(DesignOf(kind, EnglishLanguage).name);
                QTest::newRow(qPrintable(language + QLatin1Char('/') + window))
                    << language << static_cast<int>(kind) << QString::fromLatin1(menuItem);
            }
        }
    }

    void ChildWindowsShowEveryTextWhole() {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(QString, menuItem);
        const auto child = static_cast<ChildKind>(kind);
        const WindowDesign& english = DesignOf(child, EnglishLanguage);
        Speaking speaking(language);
        FrameDriver& program = speaking.program;
        program.frame.show();
        if (!menuItem.isEmpty()) {
            program.Click(menuItem);
        }
        QWidget* window = program.Child(ToQString(english.name));
        QVERIFY(window != nullptr);
        auto* scroller = qobject_cast<QScrollArea*>(window);
        QVERIFY(scroller != nullptr && scroller->widget() != nullptr);

        QList<QWidget*> texts;
        // Searching deeper than direct children would also bring in widgets that a control has
        // inside it.
        for (QWidget* control : scroller->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!TextOf(*control).isEmpty()) {
                texts << control;
            }
        }
        // Without this the loops below would pass on a window where no text was found.
        QVERIFY(!texts.isEmpty());
        // Faults are gathered first, so a single run names every cut and overlap in the window.
        QStringList faults;
        for (const QWidget* control : texts) {
            if (const QString cut = CutOf(*control); !cut.isEmpty()) {
                faults << control->objectName() + QStringLiteral(" cuts its text: ") + cut;
            }
        }
        // Starting j after i compares each pair once and no control with itself: for three
        // controls, 0-1, 0-2 and 1-2. The geometries are comparable because the controls share one
        // parent.
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                if (texts[i]->geometry().intersects(texts[j]->geometry()) &&
                    !OverlapAsDesigned(english, *texts[i], *texts[j])) {
                    faults << texts[i]->objectName() + QStringLiteral(" overlaps ") + texts[j]->objectName();
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void FrameMenuShowsEveryItemWhole_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    void FrameMenuShowsEveryItemWhole() {
        QFETCH(QString, language);
        Speaking speaking(language);
        FrameWindow& frame = speaking.program.frame;
        frame.show();
        QMenuBar* bar = frame.menuBar();
        const QFontMetrics metrics(bar->font());
        // A missing item would escape the loop, so the count is held against the design first.
        QCOMPARE(bar->actions().size(), static_cast<qsizetype>(FrameDesign().menu.size()));
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            const int needed = metrics.size(Qt::TextShowMnemonic, action->text()).width();
            QVERIFY2(!place.isEmpty() && bar->rect().contains(place) && place.width() >= needed,
                     qPrintable(action->text()));
        }
    }
};

QTEST_MAIN(CutTextTest)
#include "CutTextTest.moc"
