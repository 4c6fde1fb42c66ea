// SPDX-License-Identifier: MIT
// The least a Qt program can do to show what Tavolin shows at start: a maximized main
// window with the frame's menu, a multiple-document area, and in it the welcome window
// maximized with its four labels in their designed fonts, texts, places and colours.
// Built from plain Qt widgets with none of the program's own code beyond the designs'
// data, it tells what the first screen costs by itself (startup.sh), apart from how the
// program builds it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "forms/Forms.h"

namespace {

QString TextOf(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont FontOf(const Font& font) {
    QFont result(QString::fromLatin1(font.face.data(), static_cast<qsizetype>(font.face.size())));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

// 15 twips to the pixel at 96 dots per inch, as Xvfb gives.
QRect PixelsOf(const TwipsRect& twips) {
    constexpr int TwipsPerPixel = 15;
    return {twips.left / TwipsPerPixel, twips.top / TwipsPerPixel, twips.width / TwipsPerPixel,
            twips.height / TwipsPerPixel};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow frame;
    for (const MenuItem& item : FrameDesign().menu) {
        frame.menuBar()->addAction(TextOf(item.caption));
    }
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);

    const WindowDesign& design = DesignOf(ChildKind::Welcome);
    auto* welcome = new QWidget;
    welcome->setAutoFillBackground(true);
    QPalette palette = welcome->palette();
    palette.setColor(QPalette::Window, QColor(design.background.rgb.red, design.background.rgb.green,
                                              design.background.rgb.blue));
    welcome->setPalette(palette);
    welcome->setFont(FontOf(design.font));
    for (const Control& control : design.controls) {
        auto* label = new QLabel(TextOf(control.text), welcome);
        if (control.font) {
            label->setFont(FontOf(*control.font));
        }
        label->setWordWrap(true);
        label->setGeometry(PixelsOf(control.rect));
    }
    QMdiSubWindow* child = area->addSubWindow(welcome, Qt::FramelessWindowHint);
    child->setWindowTitle(TextOf(design.caption));
    child->showMaximized();
    frame.showMaximized();
    return QApplication::exec();
}
