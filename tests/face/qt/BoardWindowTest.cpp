// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "board/Module1.h"
#include "face/qt/BoardWindow.h"
#include "face/qt/Fonts.h"
#include "face/qt/LampPictures.h"
#include "program/LampSource.h"
#include "tests/common/BmpWriter.h"
#include "tests/common/CommandHarness.h"
#include "tests/common/ReadoutCases.h"
#include "tests/common/TempFolder.h"

namespace {

// Filled by CollectLampMessages and emptied by init before each data row, so counts start at zero.
QStringList g_lampMessages;

// A Qt message handler is a plain function without a data pointer, hence the list at file level.
// While it is installed, messages that don't mention a lamp picture are dropped and don't reach
// the test log.
void CollectLampMessages(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    if (message.contains(QLatin1String("lamp picture"))) {
        g_lampMessages << message;
    }
}

// 19 x 19 is the size the tests also give to SolidBmp, so such a picture can be compared with a
// lamp read from a file.
QImage Plain(const QColor& colour) {
    QImage image(19, 19, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Lamp files that look unlike the built-in pictures, so a test can tell which one a lamp shows.
constexpr std::uint32_t LitColour = 0x00FF00;
constexpr std::uint32_t DarkColour = 0x0000FF;
// These are made before main runs. QImage allows that; a QPixmap would need the application object
// first.
const QImage LitFile = Plain(QColor::fromRgb(LitColour));
const QImage DarkFile = Plain(QColor::fromRgb(DarkColour));

// QImage's comparison treats different pixel formats as unequal, and a picture that went through a
// pixmap may come back in another format. Bringing both sides to RGB32 leaves size and colour to
// decide.
QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class BoardWindowTest : public QObject {
    Q_OBJECT

private:
    // A board window over its own module, reading its lamps from a folder of the test's.
    struct Board {
        // The order of the members matters. The folder must exist before lamps takes its path, and
        // the harness before the module reference is bound. The window comes last, so it is
        // destroyed first, while the module, lamps and folder it was opened with are still there.
        TempFolder folder;
        CommandHarness program;
        // The harness's own module, not a copy, so a test sees the state that the clicks change.
        Module1& module = program.module;
        // Sends reports through qWarning, which is how CollectLampMessages can catch them.
        LampSource lamps{folder.Path().string(),
                         [](const std::string& line) { qWarning("%s", line.c_str()); }};
        std::unique_ptr<BoardWindow> window;

        Board() {
            // red.bmp is the lit lamp and black.bmp the dark one, but here they are filled with
            // green and blue, so neither can be mistaken for a built-in picture.
            folder.Write("red.bmp", SolidBmp(19, 19, LitColour));
            folder.Write("black.bmp", SolidBmp(19, 19, DarkColour));
        }
        // Kept apart from the constructor so that a test can change or remove the lamp files
        // first, and can open a second window over the same module.
        void Open() { window = std::make_unique<BoardWindow>(module, lamps, program.activate); }
        // Switches 1 to 32 are Command1 to Command32. A name that doesn't exist gives a null
        // pointer.
        [[nodiscard]] QPushButton* Button(int n) const {
            return window->findChild<QPushButton*>(QStringLiteral("Command%1").arg(n));
        }
        [[nodiscard]] QPushButton* ClearButton() const {
            return window->findChild<QPushButton*>(QStringLiteral("Command33"));
        }
        [[nodiscard]] QLabel* Label(const QString& name) const { return window->findChild<QLabel*>(name); }
        // The picture the lamp shows at this moment, ready to be compared with LitFile, DarkFile
        // or a built-in one passed through Comparable.
        [[nodiscard]] QImage Lamp(int n) const {
            return Comparable(Label(QStringLiteral("Picture%1").arg(n))->pixmap().toImage());
        }
    };

private slots:
    // Runs once, before the first window, so the fonts are in place when label heights are
    // measured.
    void initTestCase() { InstallFontSubstitutes(); }
    void init() { g_lampMessages.clear(); }
    // Each test holds its Board in a local variable, so the window is gone by now even if a check
    // failed and returned early. A widget left over would be a leak.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void OpensWithTheDesign_data();
    void OpensWithTheDesign();
    void SwitchesStandWhereDesigned_data();
    void SwitchesStandWhereDesigned();
    void ClickFlipsOnlyThatSwitch_data();
    void ClickFlipsOnlyThatSwitch();
    void ReadoutsFollowTheClicks_data();
    void ReadoutsFollowTheClicks();
    void ClickTwiceSwitchesBackOff();
    void ClearDarkensEveryLampFromItsFile();
    void ReopeningResetsTheBoard();
    void LampFileIsReadAnewAtEveryFlip();
    void UnreadableLampFallsBackToBuiltIn_data();
    void UnreadableLampFallsBackToBuiltIn();
    void ReadoutFontsResolveToMetricFaces();
    void ScreenReaderHearsNumberWeightAndState();
    void TooltipsGiveTheWeight_data();
    void TooltipsGiveTheWeight();
    void TabOrderRunsThroughTheSwitchesThenClear();
    void ArrowsMoveAlongTheRow_data();
    void ArrowsMoveAlongTheRow();
    void SpaceTogglesTheFocusedSwitch();
};

// Places and sizes are in pixels within the label's parent. The blanks inside the texts are part
// of the design and are compared exactly.
void BoardWindowTest::OpensWithTheDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("binary readout") << "Label1"
                                    << "00000000000000000000000000000000" << QRect(256, 272, 489, 25);
    QTest::newRow("decimal readout, leading blank") << "Label8"
                                                    << " 0000000000" << QRect(248, 336, 433, 33);
    QTest::newRow("hexadecimal readout") << "Label14"
                                         << "0000000000" << QRect(256, 392, 441, 33);
    QTest::newRow("octal readout") << "Label15"
                                   << "000000000000000" << QRect(256, 448, 433, 73);
    QTest::newRow("binary caption, blank before colon") << "Label6"
                                                        << "Binary Value :" << QRect(24, 272, 137, 33);
    QTest::newRow("decimal caption, two blanks") << "Label7"
                                                 << "Decimal  Value:" << QRect(24, 336, 153, 33);
    QTest::newRow("hexadecimal caption") << "Label9"
                                         << "Hexadecimal Value:" << QRect(24, 392, 217, 33);
    QTest::newRow("octal caption") << "Label16"
                                   << "Octal Value:" << QRect(24, 440, 193, 41);
    QTest::newRow("mark above switch 32") << "Label13"
                                          << "32" << QRect(184, 16, 25, 17);
    QTest::newRow("mark above switch 8") << "Label12"
                                         << "8" << QRect(440, 120, 17, 17);
    // The marks over the binary readout's digits go by the font: ZoomTest measures them.
}

void BoardWindowTest::OpensWithTheDesign() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    Board board;
    board.Open();
    QLabel* label = board.Label(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    // Taller than designed where its lines need more.
    geometry.setHeight(std::max(geometry.height(), label->heightForWidth(geometry.width())));
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(board.window->windowTitle(), QStringLiteral("Binary Number System"));
}

// Numbers rise from right to left in steps of 32 pixels: switch 1 is at 664, so switch 16 is at
// 664 - 15 * 32 = 184 and switch 22, the sixth of the top row, at 664 - 5 * 32 = 504. Button 22 is
// 29 wide where the others listed are 25.
void BoardWindowTest::SwitchesStandWhereDesigned_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("lamp");
    QTest::addColumn<QRect>("button");
    QTest::newRow("1: right end of the bottom row")
        << 1 << QRect(664, 144, 25, 25) << QRect(664, 176, 25, 25);
    QTest::newRow("16: left end of the bottom row")
        << 16 << QRect(184, 144, 25, 25) << QRect(184, 176, 25, 25);
    QTest::newRow("17: right end of the top row") << 17 << QRect(664, 40, 25, 25) << QRect(664, 72, 25, 25);
    QTest::newRow("22: the wide button") << 22 << QRect(504, 40, 25, 25) << QRect(504, 72, 29, 25);
    QTest::newRow("32: left end of the top row") << 32 << QRect(184, 40, 25, 25) << QRect(184, 72, 25, 25);
}

void BoardWindowTest::SwitchesStandWhereDesigned() {
    QFETCH(int, n);
    QFETCH(QRect, lamp);
    QFETCH(QRect, button);
    Board board;
    board.Open();
    QCOMPARE(board.Label(QStringLiteral("Picture%1").arg(n))->geometry(), lamp);
    QCOMPARE(board.Button(n)->geometry(), button);
    // A board that was just opened shows the built-in dark picture, not black.bmp; the file comes
    // into play with the first flip.
    QCOMPARE(board.Lamp(n), Comparable(LampPictures::BuiltIn(false).toImage()));
    QCOMPARE(board.Button(n)->text(), QStringLiteral("Off"));
}

// Both ends of the range, the first switch of the top row and one from the middle of a row.
void BoardWindowTest::ClickFlipsOnlyThatSwitch_data() {
    QTest::addColumn<int>("n");
    for (const int n : {1, 5, 17, 32}) {
        QTest::addRow("%d", n) << n;
    }
}

void BoardWindowTest::ClickFlipsOnlyThatSwitch() {
    QFETCH(int, n);
    Board board;
    board.Open();
    QTest::mouseClick(board.Button(n), Qt::LeftButton);

    for (int other = 1; other <= SwitchCount; ++other) {
        const bool flipped = other == n;
        // SwitchState counts from 0, so switch 1 is at index 0. at() throws on a wrong index where
        // [] would read past the end.
        QCOMPARE(board.module.State().SwitchState.at(other - 1), flipped);
        QCOMPARE(board.Button(other)->text(), flipped ? QStringLiteral("On") : QStringLiteral("Off"));
        // The flipped lamp shows red.bmp. The other 31 still show the built-in picture, which
        // proves that a click doesn't redraw them from black.bmp.
        QCOMPARE(board.Lamp(other), flipped ? LitFile : Comparable(LampPictures::BuiltIn(false).toImage()));
    }
}

// Turns the shared table into Qt types, since QFETCH needs types known to Qt's meta-type system. A
// case added to the table is tested here without further change.
void BoardWindowTest::ReadoutsFollowTheClicks_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("hexadecimal");
    QTest::addColumn<QString>("octal");
    for (const ReadoutCase& c : ReadoutCases()) {
        QTest::newRow(c.name.c_str())
            << QList<int>(c.clicks.begin(), c.clicks.end()) << QString::fromStdString(c.binary)
            << QString::fromStdString(c.decimal) << QString::fromStdString(c.hexadecimal)
            << QString::fromStdString(c.octal);
    }
}

void BoardWindowTest::ReadoutsFollowTheClicks() {
    QFETCH(QList<int>, clicks);
    QFETCH(QString, binary);
    QFETCH(QString, decimal);
    QFETCH(QString, hexadecimal);
    QFETCH(QString, octal);
    Board board;
    board.Open();
    for (const int n : clicks) {
        // 0 in the table means Clear. It has to be sorted out here because there is no button
        // Command0.
        QTest::mouseClick(n == 0 ? board.ClearButton() : board.Button(n), Qt::LeftButton);
    }
    QCOMPARE(board.Label("Label1")->text(), binary);
    QCOMPARE(board.Label("Label8")->text(), decimal);
    QCOMPARE(board.Label("Label14")->text(), hexadecimal);
    QCOMPARE(board.Label("Label15")->text(), octal);
}

void BoardWindowTest::ClickTwiceSwitchesBackOff() {
    Board board;
    board.Open();
    QTest::mouseClick(board.Button(3), Qt::LeftButton);
    QTest::mouseClick(board.Button(3), Qt::LeftButton);
    QCOMPARE(board.Button(3)->text(), QStringLiteral("Off"));
    // Once flipped back, the lamp shows black.bmp and no longer the built-in dark picture it had
    // at the start.
    QCOMPARE(board.Lamp(3), DarkFile);
    QCOMPARE(board.Label("Label1")->text(), QString(32, '0'));
    // A value worked out from the switches has no padding: " 0", and not the " 0000000000" of a
    // board just opened.
    QCOMPARE(board.Label("Label8")->text(), QStringLiteral(" 0"));
}

// Four switches from both rows are lit first, so Clear has lamps to change as well as lamps that
// are already dark.
void BoardWindowTest::ClearDarkensEveryLampFromItsFile() {
    Board board;
    board.Open();
    for (const int n : {1, 9, 24, 32}) {
        QTest::mouseClick(board.Button(n), Qt::LeftButton);
    }
    QTest::mouseClick(board.window->findChild<QPushButton*>(QStringLiteral("Command33")), Qt::LeftButton);

    for (int n = 1; n <= SwitchCount; ++n) {
        QCOMPARE(board.Button(n)->text(), QStringLiteral("Off"));
        // Holds for lamps that were never clicked too: Clear loads black.bmp for all 32, unlike a
        // single flip.
        QCOMPARE(board.Lamp(n), DarkFile);
        QVERIFY(!board.module.State().SwitchState.at(n - 1));
    }
    // The texts after Clear are not quite those at opening: binary, decimal and hexadecimal end in
    // a blank, octal doesn't.
    QCOMPARE(board.Label("Label1")->text(), QString(32, '0') + ' ');
    QCOMPARE(board.Label("Label8")->text(), QStringLiteral(" 0000000000 "));
    QCOMPARE(board.Label("Label14")->text(), QStringLiteral("0000000000 "));
    QCOMPARE(board.Label("Label15")->text(), QStringLiteral("000000000000000"));
}

void BoardWindowTest::ReopeningResetsTheBoard() {
    Board board;
    board.Open();
    QTest::mouseClick(board.Button(2), Qt::LeftButton);
    QTest::mouseClick(board.Button(30), Qt::LeftButton);
    // The old window has to go before the new one is made. Without this line the assignment in
    // Open would build the second window while the first still existed, and the order of closing
    // and opening would be reversed.
    board.window.reset();
    board.Open();

    for (int n = 1; n <= SwitchCount; ++n) {
        QCOMPARE(board.Button(n)->text(), QStringLiteral("Off"));
        // The built-in picture is back, though the lamps of switches 2 and 30 had shown red.bmp in
        // the first window.
        QCOMPARE(board.Lamp(n), Comparable(LampPictures::BuiltIn(false).toImage()));
        QVERIFY(!board.module.State().SwitchState.at(n - 1));
    }
    QCOMPARE(board.Label("Label1")->text(), QString(32, '0'));
    QCOMPARE(board.Label("Label8")->text(), QStringLiteral(" 0000000000"));

    QTest::mouseClick(board.Button(4), Qt::LeftButton);
    // Switch 4 alone is worth 2^3 = 8. Had switches 2 and 30 survived in the module, their 2 and
    // 536870912 would be added.
    QCOMPARE(board.Label("Label8")->text(), QStringLiteral(" 8"));
}

// A lamp file replaced while the program runs shows at the next flip, even with the
// same size and time stamp to the second.
void BoardWindowTest::LampFileIsReadAnewAtEveryFlip() {
    Board board;
    board.Open();
    QTest::mouseClick(board.Button(1), Qt::LeftButton);
    QCOMPARE(board.Lamp(1), LitFile);

    constexpr std::uint32_t Yellow = 0xFFFF00;
    // The new file has the same name, and the same length because only the colour differs, so a
    // cache that goes by those would still deliver the old picture.
    board.folder.Write("red.bmp", SolidBmp(19, 19, Yellow));
    const QImage replaced = Plain(QColor::fromRgb(Yellow));
    QTest::mouseClick(board.Button(2), Qt::LeftButton);
    QCOMPARE(board.Lamp(2), replaced);
    // Lamp 1 wasn't flipped again, so it keeps the picture it read before the file changed.
    QCOMPARE(board.Lamp(1), LitFile);
}

void BoardWindowTest::UnreadableLampFallsBackToBuiltIn_data() {
    QTest::addColumn<QByteArray>("content"); // empty: the files are removed
    // A null array, which means the files are to be removed; the "empty file" row is empty but not
    // null. The test asks isNull and not isEmpty to keep the two apart.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("BM this is no bitmap at all");
    QTest::newRow("empty file") << QByteArray("", 0);
    for (const NamedBmp& file : MalformedBmps()) {
        QTest::newRow(file.name) << QByteArray::fromStdString(file.bytes);
    }
}

void BoardWindowTest::UnreadableLampFallsBackToBuiltIn() {
    QFETCH(QByteArray, content);
    Board board;
    for (const char* name : {"red.bmp", "black.bmp"}) {
        if (content.isNull()) {
            // remove returns false if there was no such file, so this also confirms that the Board
            // had written both.
            QVERIFY(std::filesystem::remove(board.folder.Path() / name));
        } else {
            board.folder.Write(name, content.toStdString());
        }
    }
    board.Open();
    const QtMessageHandler previous = qInstallMessageHandler(CollectLampMessages);
    // These five clicks ask for each file more than once: 1 and 2 go on, 1 goes off, Clear darkens
    // the board, 7 goes on. That is what makes the count of messages below meaningful.
    QTest::mouseClick(board.Button(1), Qt::LeftButton);
    QTest::mouseClick(board.Button(2), Qt::LeftButton);
    QTest::mouseClick(board.Button(1), Qt::LeftButton);
    QTest::mouseClick(board.window->findChild<QPushButton*>(QStringLiteral("Command33")), Qt::LeftButton);
    QTest::mouseClick(board.Button(7), Qt::LeftButton);
    // Restored before the first check, because a failing QCOMPARE returns at once and would leave
    // the handler in place for later tests.
    qInstallMessageHandler(previous);

    QCOMPARE(board.Lamp(7), Comparable(LampPictures::BuiltIn(true).toImage()));
    QCOMPARE(board.Lamp(1), Comparable(LampPictures::BuiltIn(false).toImage()));
    QVERIFY(!board.Lamp(7).isNull());
    QCOMPARE(board.Button(7)->text(), QStringLiteral("On"));
    // The readouts don't depend on the pictures: switch 7 alone gives 2^6 = 64.
    QCOMPARE(board.Label("Label8")->text(), QStringLiteral(" 64"));
    // One line per unreadable file for the whole run, naming it.
    QCOMPARE(g_lampMessages.size(), 2);
    // The lit file is named first because the first click switches a lamp on; the dark one follows
    // when switch 1 goes off.
    QVERIFY(g_lampMessages.at(0).contains(QString::fromStdString(board.lamps.PathOf(true))));
    QVERIFY(g_lampMessages.at(1).contains(QString::fromStdString(board.lamps.PathOf(false))));
}

void BoardWindowTest::ReadoutFontsResolveToMetricFaces() {
    Board board;
    board.Open();
    const QFont readout = board.Label("Label1")->font();
    // family() returns the name that was asked for, even where the system has no such font.
    // QFontInfo below tells which font is really used, and that is where the substitution shows.
    QCOMPARE(readout.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(readout.pointSizeF(), 18.0);
    QVERIFY(readout.bold());
    QCOMPARE(board.Label("Label6")->font().pointSizeF(), 13.5);
    QCOMPARE(QFontInfo(readout).family(), QStringLiteral("Liberation Sans"));
}

// Text alone would give the reader "On" or "Off" without saying which switch it is, so the
// accessible name differs from the button's text.
void BoardWindowTest::ScreenReaderHearsNumberWeightAndState() {
    Board board;
    board.Open();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(board.Button(5));
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Switch 5, weight 16, off"));
    QTest::mouseClick(board.Button(5), Qt::LeftButton);
    // Read through the interface obtained before the click, so the name has to follow the state.
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Switch 5, weight 16, on"));
    QCOMPARE(board.Button(5)->text(), QStringLiteral("On"));

    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(board.Label("Label8"));
    // The readout itself is " 16"; the spoken name leaves out the leading blank.
    QCOMPARE(readout->text(QAccessible::Name), QStringLiteral("Decimal value 16"));
}

// The weight is 2^(n-1). Row 32 is the critical one: 2147483648 is one more than a signed 32-bit
// integer can hold.
void BoardWindowTest::TooltipsGiveTheWeight_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("tip");
    QTest::newRow("1") << 1 << "Switch 1: 2^0 = 1";
    QTest::newRow("5") << 5 << "Switch 5: 2^4 = 16";
    QTest::newRow("32") << 32 << "Switch 32: 2^31 = 2147483648";
}

void BoardWindowTest::TooltipsGiveTheWeight() {
    QFETCH(int, n);
    QFETCH(QString, tip);
    Board board;
    board.Open();
    QCOMPARE(board.Button(n)->toolTip(), tip);
    // The lamp carries the same tip as its button, so pointing at either tells the weight.
    QCOMPARE(board.Label(QStringLiteral("Picture%1").arg(n))->toolTip(), tip);
}

void BoardWindowTest::TabOrderRunsThroughTheSwitchesThenClear() {
    Board board;
    board.Open();
    board.window->show();
    QVERIFY(QTest::qWaitForWindowActive(board.window.get()));
    QCOMPARE(QApplication::focusWidget(), board.Button(1));
    // SwitchCount + 1 is 33, the Clear button, so the loop presses Tab 32 times and ends there.
    for (int n = 2; n <= SwitchCount + 1; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command%1").arg(n));
    }
}

// Numbers grow to the left, so the Left key raises the number and Right lowers it. 16 and 17 are
// neighbours by number but lie at opposite ends of different rows, so the focus must not pass from
// one to the other.
void BoardWindowTest::ArrowsMoveAlongTheRow_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("1 left to 2") << 1 << int(Qt::Key_Left) << 2;
    QTest::newRow("2 right to 1") << 2 << int(Qt::Key_Right) << 1;
    QTest::newRow("1 right stays: row end") << 1 << int(Qt::Key_Right) << 1;
    QTest::newRow("16 left stays: row end") << 16 << int(Qt::Key_Left) << 16;
    QTest::newRow("17 right stays: no jump to the bottom row") << 17 << int(Qt::Key_Right) << 17;
    QTest::newRow("17 left to 18") << 17 << int(Qt::Key_Left) << 18;
    QTest::newRow("32 right to 31") << 32 << int(Qt::Key_Right) << 31;
}

void BoardWindowTest::ArrowsMoveAlongTheRow() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Board board;
    board.Open();
    board.window->show();
    QVERIFY(QTest::qWaitForWindowActive(board.window.get()));
    board.Button(from)->setFocus();
    QTest::keyClick(board.Button(from), static_cast<Qt::Key>(key));
    QCOMPARE(QApplication::focusWidget(), board.Button(to));
    // An arrow moves the focus and must not flip the switch it leaves.
    QCOMPARE(board.Button(from)->text(), QStringLiteral("Off"));
}

void BoardWindowTest::SpaceTogglesTheFocusedSwitch() {
    Board board;
    board.Open();
    board.window->show();
    QVERIFY(QTest::qWaitForWindowActive(board.window.get()));
    board.Button(12)->setFocus();
    QTest::keyClick(board.Button(12), Qt::Key_Space);
    // Index 11 is switch 12, with the weight 2^11 = 2048 that the decimal readout shows.
    QVERIFY(board.module.State().SwitchState.at(11));
    QCOMPARE(board.Label("Label8")->text(), QStringLiteral(" 2048"));
}

QTEST_MAIN(BoardWindowTest)
#include "BoardWindowTest.moc"
