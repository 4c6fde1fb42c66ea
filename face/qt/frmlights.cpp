#include "face/qt/frmlights.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cstddef>

#include "face/qt/LampPictures.h"
#include "board/Module1.h"
#include "face/qt/Twips.h"

namespace {

constexpr int LampSize = 375;

struct SwitchPlace {
    int left;
    int lampTop;
    int buttonTop;
    int buttonWidth;
};

SwitchPlace placeOf(int n) {
    const bool bottomRow = n <= 16;
    const int column = bottomRow ? n - 1 : n - 17;
    return {9960 - 480 * column, bottomRow ? 2160 : 600, bottomRow ? 2640 : 1080, n == 22 ? 435 : LampSize};
}

enum class LabelFont { Window, Caption, Readout };

struct LabelDesign {
    const char* name;
    const char* caption; // nullptr for a readout: its text comes from the readout table
    int left, top, width, height;
    LabelFont font;
};

constexpr std::array<LabelDesign, 16> Labels{{
    {"Label13", "32", 2760, 240, 375, 255, LabelFont::Window},
    {"Label11", "24", 6600, 240, 375, 255, LabelFont::Window},
    {"Label10", "16", 2760, 1800, 495, 255, LabelFont::Window},
    {"Label12", "8", 6600, 1800, 255, 255, LabelFont::Window},
    {"Label5", "32", 3840, 3840, 615, 255, LabelFont::Window},
    {"Label4", "24", 5520, 3840, 495, 255, LabelFont::Window},
    {"Label3", "16", 7200, 3840, 495, 255, LabelFont::Window},
    {"Label2", "8", 8880, 3840, 255, 255, LabelFont::Window},
    {"Label6", "Binary Value :", 360, 4080, 2055, 495, LabelFont::Caption},
    {"Label1", nullptr, 3840, 4080, 7335, 375, LabelFont::Readout},
    {"Label7", "Decimal  Value:", 360, 5040, 2295, 495, LabelFont::Caption},
    {"Label8", nullptr, 3720, 5040, 6495, 495, LabelFont::Readout},
    {"Label9", "Hexadecimal Value:", 360, 5880, 3255, 495, LabelFont::Caption},
    {"Label14", nullptr, 3840, 5880, 6615, 495, LabelFont::Readout},
    {"Label16", "Octal Value:", 360, 6600, 2895, 615, LabelFont::Caption},
    {"Label15", nullptr, 3840, 6720, 6495, 1095, LabelFont::Readout},
}};

// Indexed by Readout.
constexpr std::array<const char*, 4> ReadoutLabels{"Label1", "Label8", "Label14", "Label15"};
constexpr std::array<const char*, 4> ReadoutDescriptions{"Binary value", "Decimal value", "Hexadecimal value",
                                                         "Octal value"};

QFont designFont(LabelFont font, const QFont& windowFont) {
    if (font == LabelFont::Window) {
        return windowFont;
    }
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(font == LabelFont::Caption ? 13.5 : 18.0);
    f.setBold(true);
    return f;
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::size_t indexOf(int n) {
    return static_cast<std::size_t>(n - 1);
}

} // namespace

frmlights::frmlights(Module1& module, LampPictures& lamps, QWidget* parent)
    : QWidget(parent)
    , m_module(module)
    , m_lamps(lamps)
    , m_switchGroup(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("frmlights"));
    setWindowTitle(QStringLiteral("Binary Number System"));
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);
    const QRect design = twipsRect(60, 345, 10365, 9720);
    resize(design.size());

    buildSwitches();
    buildLabels();
    Form_Load();
}

frmlights::~frmlights() {
    m_module.setView(nullptr);
}

void frmlights::buildSwitches() {
    const QPixmap dark = LampPictures::builtIn(false);
    for (int n = 1; n <= SwitchCount; ++n) {
        const SwitchPlace place = placeOf(n);
        const QString weight = weightText(n);

        auto* lampBox = new QLabel(this);
        lampBox->setObjectName(QStringLiteral("Picture%1").arg(n));
        lampBox->setGeometry(twipsRect(place.left, place.lampTop, LampSize, LampSize));
        lampBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        lampBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lampBox->setPixmap(dark);
        lampBox->setToolTip(weight);
        lampBox->setAccessibleName(QStringLiteral("Lamp %1, dark").arg(n));
        lampBox->setAccessibleDescription(weight);
        m_lampBoxes.at(indexOf(n)) = lampBox;

        auto* switchButton = new QPushButton(this);
        switchButton->setObjectName(QStringLiteral("Command%1").arg(n));
        switchButton->setGeometry(twipsRect(place.left, place.buttonTop, place.buttonWidth, LampSize));
        switchButton->setAutoDefault(false);
        switchButton->setToolTip(weight);
        switchButton->setAccessibleDescription(weight);
        switchButton->installEventFilter(this);
        m_switchGroup->addButton(switchButton, n);
        m_buttons.at(indexOf(n)) = switchButton;
    }
    connect(m_switchGroup, &QButtonGroup::idClicked, this, [this](int n) { m_module.ToggleSwitch(n); });

    m_clear = new QPushButton(QStringLiteral("Clear"), this);
    m_clear->setObjectName(QStringLiteral("Command33"));
    m_clear->setGeometry(twipsRect(480, 2520, 1455, 435));
    m_clear->setAutoDefault(false);
    connect(m_clear, &QPushButton::clicked, this, [this] { m_module.ClearBoard(); });

    for (int n = 1; n < SwitchCount; ++n) {
        setTabOrder(button(n), button(n + 1));
    }
    setTabOrder(button(SwitchCount), m_clear);
}

void frmlights::buildLabels() {
    for (const LabelDesign& design : Labels) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(design.name));
        label->setGeometry(twipsRect(design.left, design.top, design.width, design.height));
        label->setFont(designFont(design.font, font()));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        if (design.caption != nullptr) {
            label->setText(QString::fromLatin1(design.caption));
        }
    }
    for (const Readout readout : AllReadouts) {
        const auto i = static_cast<std::size_t>(readout);
        auto* label =
            findChild<QLabel*>(QString::fromLatin1(ReadoutLabels.at(i)), Qt::FindDirectChildrenOnly);
        label->setText(toQString(readoutTexts(readout).opening));
        label->setAccessibleDescription(QString::fromLatin1(ReadoutDescriptions.at(i)));
        m_readouts.at(i) = label;
    }
}

void frmlights::Form_Load() {
    m_module.setView(this);
    m_module.ResetBoard();
    button(1)->setFocus();
}

QString frmlights::weightText(int n) {
    return QStringLiteral("Switch %1: 2^%2 = %3").arg(n).arg(n - 1).arg(Module1::weightOf(n));
}

QPushButton* frmlights::button(int n) const {
    return m_buttons.at(indexOf(n));
}

QLabel* frmlights::lamp(int n) const {
    return m_lampBoxes.at(indexOf(n));
}

void frmlights::SetSwitchCaption(int n, std::string_view text) {
    QPushButton* b = button(n);
    const QString caption = toQString(text);
    b->setText(caption);
    b->setAccessibleName(
        QStringLiteral("Switch %1, weight %2, %3")
            .arg(n)
            .arg(Module1::weightOf(n))
            .arg(caption == QLatin1String("On") ? QStringLiteral("on") : QStringLiteral("off")));
}

void frmlights::SetLamp(int n, bool lit) {
    QLabel* box = lamp(n);
    box->setPixmap(m_lamps.picture(lit));
    box->setAccessibleName(
        QStringLiteral("Lamp %1, %2").arg(n).arg(lit ? QStringLiteral("lit") : QStringLiteral("dark")));
}

void frmlights::SetReadoutText(Readout readout, std::string_view text) {
    m_readouts.at(static_cast<std::size_t>(readout))->setText(toQString(text));
}

// Left and Right move to the switch button that stands beside the focused one
// in its row; switch numbers grow to the left.
bool frmlights::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int n = m_switchGroup->id(qobject_cast<QAbstractButton*>(watched));
        if (n > 0 && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) &&
            key->modifiers() == Qt::NoModifier) {
            const int next = key->key() == Qt::Key_Left ? n + 1 : n - 1;
            const bool sameRow = next >= 1 && next <= SwitchCount && (next <= 16) == (n <= 16);
            if (sameRow) {
                button(next)->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
