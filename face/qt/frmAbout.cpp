#include "face/qt/frmAbout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <utility>

#include "face/qt/LinkLabel.h"
#include "forms/MakerInfo.h"
#include "platform/Services.h"
#include "face/qt/Twips.h"

namespace {

// The design size 5865x4125 counts the dialog border and caption; this is what lies inside them.
constexpr QSize ClientSize = twipsRect(45, 330, 5865, 4125).size() - QSize(6, 25);

QString maker(const char* text) {
    return QString::fromUtf8(text);
}

QLabel* blackLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, QColor(0, 0, 0));
    label->setPalette(black);
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(QString::fromLatin1(name));
    push->setGeometry(geometry);
    return push;
}

} // namespace

frmAbout::frmAbout(const Services& services, std::function<void()> closeWelcome, QWidget* parent)
    : QWidget(parent)
    , m_closeWelcome(std::move(closeWelcome))
    , m_sysInfo(services.registry, services.launcher, services.files, services.messages)
    , m_controls{} {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(ClientSize);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    m_controls.picIcon = new QLabel(this);
    m_controls.picIcon->setObjectName(QStringLiteral("picIcon"));
    m_controls.picIcon->move(twipsToPixels(120), twipsToPixels(240));
    m_controls.picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_controls.picIcon->setLineWidth(2);
    QPalette grey = m_controls.picIcon->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    m_controls.picIcon->setPalette(grey);
    m_controls.picIcon->setAutoFillBackground(true);
    m_controls.picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_controls.picIcon->setPixmap(Logo());
    m_controls.picIcon->adjustSize();

    m_controls.lblTitle = blackLabel(this, "lblTitle", twipsRect(1650, 240, 3135, 480));
    m_controls.lblTitle->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    m_controls.lblVersion = blackLabel(this, "lblVersion", twipsRect(1650, 780, 4095, 225));
    m_controls.lblDescription = blackLabel(this, "lblDescription", twipsRect(1650, 1125, 2895, 1050));
    m_controls.lblLink = new LinkLabel(services.shell, this);
    m_controls.lblLink->setObjectName(QStringLiteral("lblLink"));
    m_controls.lblLink->setGeometry(twipsRect(1560, 2400, 3135, 255));
    m_controls.lblDisclaimer = blackLabel(this, "lblDisclaimer", twipsRect(255, 2880, 3870, 825));

    // Created in tab order: OK first, then System Info.
    m_controls.cmdOK = button(this, "cmdOK", QStringLiteral("OK"), twipsRect(4245, 2880, 1467, 345));
    m_controls.cmdOK->setDefault(true);
    m_controls.cmdSysInfo =
        button(this, "cmdSysInfo", QStringLiteral("&System Info..."), twipsRect(4260, 3315, 1452, 345));
    m_controls.cmdSysInfo->setAutoDefault(true);
    setTabOrder(m_controls.cmdOK, m_controls.cmdSysInfo);
    setFocusProxy(m_controls.cmdOK);
    m_controls.cmdOK->setFocus();

    connect(m_controls.cmdOK, &QPushButton::clicked, this, &frmAbout::okClicked);
    connect(m_controls.cmdSysInfo, &QPushButton::clicked, this, [this] { m_sysInfo.StartSysInfo(); });

    Form_Load();
}

QPixmap frmAbout::Logo() {
    return QPixmap(QStringLiteral(":/about/logo.bmp"));
}

void frmAbout::Form_Load() {
    if (m_closeWelcome) {
        m_closeWelcome();
    }
    m_controls.lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                                       .arg(MakerInfo::VersionMajor)
                                       .arg(MakerInfo::VersionMinor)
                                       .arg(MakerInfo::VersionRevision));
    const QString title = maker(MakerInfo::ApplicationTitle);
    m_controls.lblTitle->setText(title);
    setWindowTitle(QStringLiteral("About ") + title);
    // A label shows the carriage return of each line break as nothing.
    const QString lineBreak = QStringLiteral("\r\n");
    m_controls.lblDescription->setText(maker(MakerInfo::Notice) + lineBreak + lineBreak +
                                       maker(MakerInfo::Name).toUpper() + lineBreak +
                                       maker(MakerInfo::Street) + lineBreak + maker(MakerInfo::City));
    m_controls.lblDisclaimer->setText(maker(MakerInfo::LegalNotice));
    m_controls.lblLink->MakeLink(maker(MakerInfo::HomePage));
}

// OK is both the default and the cancel button. Enter on the focused System Info
// button presses that one instead (it takes Enter itself before it gets here).
void frmAbout::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        m_controls.cmdOK->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The etched separator: a white line two pixels wide under a grey one.
void frmAbout::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(twipsToPixels(240), twipsToPixels(2760)),
                           QPoint(twipsToPixels(5657), twipsToPixels(2760) + 1)),
                     QColor(255, 255, 255));
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(twipsToPixels(225), twipsToPixels(2760), twipsToPixels(5657), twipsToPixels(2760));
}
