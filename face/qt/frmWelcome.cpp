#include "face/qt/frmWelcome.h"

#include <QLabel>

#include <array>

#include "forms/MakerInfo.h"
#include "face/qt/Twips.h"

namespace {

struct WelcomeLabel {
    const char* name;
    QString text;
    int left, top, width, height;
    double pointSize;
    bool windowTextColour; // otherwise the label's default
};

QFont timesBold(double pointSize, bool italic) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

} // namespace

frmWelcome::frmWelcome(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(QStringLiteral("Welcome"));
    resize(twipsRect(1080, 1485, 10770, 8310).size());
    setFont(timesBold(20.25, false));

    const QColor ground(192, 255, 255);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ground);
    setPalette(colours);
    setAutoFillBackground(true);

    const std::array<WelcomeLabel, 4> labels{{
        {"Label3", QString::fromUtf8(MakerInfo::ApplicationTitle), 758, 1920, 9255, 1215, 48, true},
        {"Label5", QStringLiteral("Version %1.%2").arg(MakerInfo::VersionMajor).arg(MakerInfo::VersionMinor),
         4238, 3720, 2295, 495, 22.5, true},
        {"Label4", QString::fromUtf8(MakerInfo::Notice), 3218, 5640, 4335, 495, 14.25, true},
        {"Label1", QString::fromUtf8(MakerInfo::Credit), 3600, 7080, 3735, 495, 14.25, false},
    }};
    for (const WelcomeLabel& design : labels) {
        auto* label = new QLabel(design.text, this);
        label->setObjectName(QString::fromLatin1(design.name));
        label->setGeometry(twipsRect(design.left, design.top, design.width, design.height));
        label->setFont(timesBold(design.pointSize, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        QPalette labelColours = label->palette();
        labelColours.setColor(QPalette::Window, ground);
        if (design.windowTextColour) {
            labelColours.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        }
        label->setPalette(labelColours);
        label->setAutoFillBackground(true);
    }
}
