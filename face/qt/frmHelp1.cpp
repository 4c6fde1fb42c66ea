#include "face/qt/frmHelp1.h"

#include <QAction>
#include <QLabel>

#include <array>

#include "face/qt/LinkLabel.h"
#include "forms/MakerInfo.h"
#include "face/qt/Twips.h"

namespace {

struct LabelDesign {
    const char* name;
    QString text;
    QRect geometry;
    bool italic; // the maker's contact lines
};

QString maker(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

frmHelp1::frmHelp1(Shell& shell, QWidget* parent)
    : QWidget(parent)
    , m_link(new LinkLabel(shell, this)) {
    setObjectName(QStringLiteral("frmHelp1"));
    setWindowTitle(QStringLiteral("Help 1 -- General Information"));
    resize(twipsRect(60, 345, 4680, 5370).size());
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(white);
    setAutoFillBackground(true);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));

    auto* exit = new QAction(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("mnuExit"));
    addAction(exit);
    connect(exit, &QAction::triggered, this, &frmHelp1::exitClicked);

    const std::array<LabelDesign, 10> labels{{
        {"Label1", QStringLiteral("1. This is  FREEWARE and may  be shared freely."),
         twipsRect(720, 360, 8775, 495), false},
        {"Label2", QStringLiteral("2. Enjoy learning the Binary number system."),
         twipsRect(720, 960, 6855, 615), false},
        {"Label3", QStringLiteral("3. Other software is available at:  "), twipsRect(720, 1800, 4215, 375),
         false},
        {"Label4",
         QStringLiteral("4. This program was designed by ") + maker(MakerInfo::Name) + QLatin1Char('.'),
         twipsRect(720, 2280, 8055, 375), false},
        {"Label10", QString(), twipsRect(720, 3000, 8175, 975), false},
        {"Label5", QStringLiteral("6. Direct all questions to:"), twipsRect(720, 4440, 5415, 255), false},
        {"Label6", maker(MakerInfo::Name), twipsRect(2040, 5040, 4215, 255), true},
        {"Label7", maker(MakerInfo::Street), twipsRect(2040, 5400, 3015, 495), true},
        {"Label8", maker(MakerInfo::City), twipsRect(2040, 5760, 1575, 375), true},
        {"Label9", maker(MakerInfo::Phone), twipsRect(2040, 6120, 1935, 375), true},
    }};
    for (const LabelDesign& design : labels) {
        auto* label = new QLabel(design.text, this);
        label->setObjectName(QString::fromLatin1(design.name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        label->setGeometry(design.geometry);
        if (design.italic) {
            QFont italic = font();
            italic.setItalic(true);
            label->setFont(italic);
        }
        if (label->objectName() == QLatin1String("Label10")) {
            m_paragraph5 = label;
        }
    }
    m_link->setObjectName(QStringLiteral("lblLink"));
    m_link->setGeometry(twipsRect(5040, 1800, 4575, 375));

    Form_Load();

    // Our fonts are not the ones the design was measured with: a label whose text
    // needs more lines than it was drawn for grows downwards rather than cut them off.
    for (auto* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label != m_link && label->heightForWidth(label->width()) > label->height()) {
            label->resize(label->width(), label->heightForWidth(label->width()));
        }
    }
}

QString frmHelp1::LinkAddress() {
    return QStringLiteral("http://") + maker(MakerInfo::WebHost) + QStringLiteral("/qev/educat.php");
}

void frmHelp1::Form_Load() {
    m_link->MakeLink(LinkAddress());
    m_paragraph5->setText(QStringLiteral(
        "5. This program shows how the ON - OFF switches of a computer form Binary Numbers. It also shows "
        "the relationship between Binary Numbers, Decmial Numbers, Hexadecimal Numbers and Octal numbers."));
}
