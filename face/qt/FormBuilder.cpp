// SPDX-License-Identifier: MIT
#include "face/qt/FormBuilder.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "face/qt/LampPictures.h"
#include "face/qt/LinkLabel.h"
#include "face/qt/Twips.h"

namespace {

Qt::Alignment alignmentOf(Alignment alignment) {
    switch (alignment) {
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QPixmap builtInPicture(Picture picture) {
    switch (picture) {
    case Picture::DarkLamp:
        return LampPictures::builtIn(false);
    case Picture::LitLamp:
        return LampPictures::builtIn(true);
    case Picture::Logo:
        return QPixmap(QStringLiteral(":/about/logo.bmp"));
    case Picture::None:
        break;
    }
    return {};
}

void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    if (!colour.isValid()) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

// Our fonts are not the ones the designs were measured with: a label whose text
// needs more lines than it was drawn for grows downwards rather than cut them off.
void growToFit(QLabel& label) {
    const int needed = label.heightForWidth(label.width());
    if (needed - label.height() > label.fontMetrics().height() / 2) {
        label.resize(label.width(), needed);
    }
}

} // namespace

QFont FormBuilder::fontOf(const Font& font) {
    QFont qfont(toQString(font.face));
    qfont.setPointSizeF(font.points);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

QColor FormBuilder::colourOf(const Colour& colour) {
    switch (colour.kind) {
    case Colour::Kind::Fixed:
        return {colour.rgb.red, colour.rgb.green, colour.rgb.blue};
    case Colour::Kind::System:
        return colour.system == SystemColour::WindowText ? QApplication::palette().color(QPalette::WindowText)
                                                         : QApplication::palette().color(QPalette::Dark);
    case Colour::Kind::Default:
        break;
    }
    return {};
}

FormBuilder::FormBuilder(const WindowDesign& design, QWidget& window, Shell& shell) {
    window.setObjectName(toQString(design.name));
    window.setWindowTitle(toQString(design.caption));
    window.setFont(fontOf(design.font));
    window.resize(twipsRect(design.placement).size());
    const QColor background = colourOf(design.background);
    if (background.isValid()) {
        setColour(window, QPalette::Window, background);
        window.setAutoFillBackground(true);
    }
    setColour(window, QPalette::WindowText, colourOf(design.textColour));

    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const Control& control : design.controls) {
        QWidget* widget = build(control, window, shell);
        widget->setObjectName(toQString(control.name));
        m_controls.insert(widget->objectName(), widget);
        if (!control.toolTip.empty()) {
            widget->setToolTip(toQString(control.toolTip));
        }
        if (!control.accessibleName.empty()) {
            widget->setAccessibleName(toQString(control.accessibleName));
        }
        if (!control.accessibleDescription.empty()) {
            widget->setAccessibleDescription(toQString(control.accessibleDescription));
        }
        if (control.tabIndex >= 0) {
            tabStops.emplace_back(control.tabIndex, widget);
        }
    }
    std::sort(tabStops.begin(), tabStops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!tabStops.empty()) {
        // The window's focus child: it gets the focus when the window does. (A focus
        // proxy on the window would stop Tab at the window's place in the chain.)
        tabStops.front().second->setFocus();
    }
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }
}

QWidget* FormBuilder::build(const Control& control, QWidget& window, Shell& shell) const {
    const QRect rect = twipsRect(control.rect);
    const QColor text = colourOf(control.textColour);
    const QColor background = colourOf(control.background);

    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(toQString(control.text), &window);
        button->setGeometry(rect);
        button->setAutoDefault(control.isDefault);
        button->setDefault(control.isDefault);
        if (control.font) {
            button->setFont(fontOf(*control.font));
        }
        return button;
    }
    case ControlKind::Line: {
        // A line of the given width from its first end point to its second, drawn inside those bounds.
        auto* line = new QWidget(&window);
        const int width = twipsToPixels(control.rect.width);
        const int height = twipsToPixels(control.rect.height);
        line->setGeometry(rect.left(), rect.top(), std::max(width, control.lineWidth),
                          std::max(height, control.lineWidth));
        setColour(*line, QPalette::Window, text);
        line->setAutoFillBackground(true);
        return line;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(&window);
        picture->setGeometry(rect);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (control.sunken) {
            picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            picture->setLineWidth(2);
        }
        if (background.isValid()) {
            setColour(*picture, QPalette::Window, background);
            picture->setAutoFillBackground(true);
        }
        picture->setPixmap(builtInPicture(control.picture));
        if (control.autoSize) {
            picture->adjustSize();
        }
        return picture;
    }
    case ControlKind::Link: {
        auto* link = new LinkLabel(shell, &window);
        link->setGeometry(rect);
        if (control.font) {
            link->setFont(fontOf(*control.font));
        }
        setColour(*link, QPalette::WindowText, text);
        link->setText(toQString(control.text));
        if (control.autoSize) {
            link->adjustSize();
        }
        link->setFocusPolicy(control.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
        return link;
    }
    case ControlKind::Label:
        break;
    }
    auto* label = new QLabel(toQString(control.text), &window);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignmentOf(control.alignment));
    label->setGeometry(rect);
    if (control.font) {
        label->setFont(fontOf(*control.font));
    }
    setColour(*label, QPalette::WindowText, text);
    if (background.isValid()) {
        setColour(*label, QPalette::Window, background);
    }
    label->setAutoFillBackground(true);
    if (control.autoSize) {
        label->adjustSize();
    } else {
        growToFit(*label);
    }
    return label;
}
