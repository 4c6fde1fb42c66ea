// SPDX-License-Identifier: MIT
#include "face/qt/FormBuilder.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <vector>

#include "face/qt/LampPictures.h"
#include "face/qt/LinkLabel.h"
#include "face/qt/Twips.h"
#include "forms/Design.h"
#include "forms/TextFit.h"

namespace {

// Builds a window's Qt widgets from a WindowDesign and lays them out again when the zoom changes.
// The constructor creates one widget per control, names it after the control, links tab order,
// actions and dialog keys, and ends with a first placeAll. Later, place finds the widgets again by
// object name and runs the same layout. placeAll works in a fixed order: fonts, then text
// measuring through FitTexts, then the controls, then the marks that depend on them, and last the
// window's minimum size.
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

// A picture box's sunken border, in pixels at the design's size.
constexpr int SunkenBorder = 2;

void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    // colourOf gives an invalid colour where the design names none; the widget then keeps the
    // colour it inherits.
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
    // Half a line of tolerance, so that small differences between fonts change nothing: with a
    // font 16 pixels high, a label 30 high that needs 32 stays as it is, and one that needs 48
    // grows.
    if (needed - label.height() > label.fontMetrics().height() / 2) {
        label.resize(label.width(), needed);
    }
}

// What a button draws around its text: its frame, and the mark of a default button.
QSize buttonChrome(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    // Some styles keep room for the default mark around an auto-default button, so these flags
    // must match the real button or the measured size is off.
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button.isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    // The style tells the contents rectangle for a given outer one, not the chrome itself.
    // Contents of 188 by 190 inside the 200 by 200 probe mean a chrome of 12 by 10. This takes the
    // chrome to be the same at any button size.
    constexpr int Probe = 200;
    option.rect = QRect(0, 0, Probe, Probe);
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return {Probe - contents.width(), Probe - contents.height()};
}

// Enter and Escape as in a dialog box: Enter presses the default button unless a
// focused button or link takes it first; Escape presses the cancel button.
class DialogKeys : public QObject {
public:
    DialogKeys(QPushButton* defaultButton, QPushButton* cancelButton, QObject* parent)
        : QObject(parent)
        , m_default(defaultButton)
        , m_cancel(cancelButton) {}

protected:
    // Installed on the window, so it sees the keys that the focused child left unhandled and Qt
    // passed up to the parent. That is how a focused button gets Enter first.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            QPushButton* target = key == Qt::Key_Escape                           ? m_cancel
                                  : key == Qt::Key_Return || key == Qt::Key_Enter ? m_default
                                                                                  : nullptr;
            // Null for another key, or when the design has no such button; the key then goes its
            // normal way. A handled key stops here and does not reach the window's own parent.
            if (target != nullptr) {
                target->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* m_default;
    QPushButton* m_cancel;
};

} // namespace

QFont FormBuilder::fontOf(const Font& font, Zoom zoom) {
    QFont qfont(toQString(font.face));
    qfont.setPointSizeF(font.points * zoom.Percent() / Zoom::Normal);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

// An invalid QColor stands for Default, and callers test for it with isValid. System colours are
// read from the application palette at the moment of the call; a system colour other than
// WindowText becomes the palette's Dark.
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

QList<QAction*> FormBuilder::menuActions(const WindowDesign& design, QObject& parent,
                                         const Activate& activate) {
    QList<QAction*> actions;
    for (const MenuItem& item : design.menu) {
        auto* action = new QAction(toQString(item.caption), &parent);
        action->setObjectName(toQString(item.name));
        // The lambda holds its own copies of activate and the command, since it runs long after
        // the arguments are gone. The parent owns the actions and is also the connection's
        // context, so the connection ends with it.
        QObject::connect(action, &QAction::triggered, &parent,
                         [activate, command = item.command] { activate(command); });
        actions << action;
    }
    return actions;
}

FormBuilder::FormBuilder(const WindowDesign& design, QWidget& window, const Activate& activate) {
    window.setObjectName(toQString(design.name));
    window.setWindowTitle(toQString(design.caption));
    window.resize(twipsRect(design.placement).size());
    const QColor background = colourOf(design.background);
    if (background.isValid()) {
        setColour(window, QPalette::Window, background);
        // A widget that is not a top-level window paints its Window colour only with this switched
        // on.
        window.setAutoFillBackground(true);
    }
    setColour(window, QPalette::WindowText, colourOf(design.textColour));

    for (const Control& control : design.controls) {
        QWidget* widget = build(control, window, activate);
        widget->setObjectName(toQString(control.name));
        // Control names must be unique within a design: of two widgets with one name, the table
        // would keep only the later, and the other would never be placed.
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
    }
    const std::vector<const Control*> tabOrder = design.TabOrder();
    if (!tabOrder.empty()) {
        // The window's focus child: it gets the focus when the window does. (A focus
        // proxy on the window would stop Tab at the window's place in the chain.)
        m_controls.value(toQString(tabOrder.front()->name))->setFocus();
    }
    // setTabOrder puts its second widget right after its first, so the pairs are linked from front
    // to back: A-B, then B-C, gives A, B, C.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(m_controls.value(toQString(tabOrder[i - 1]->name)),
                             m_controls.value(toQString(tabOrder[i]->name)));
    }
    window.addActions(menuActions(design, window, activate));
    // Must come before placeAll: it can make the buttons auto-default, which buttonChrome counts
    // in their size. In the other order the first layout could differ from later ones.
    connectDialogKeys(design, window);
    placeAll(design, window, Zoom(), m_controls);
}

// Returns the fitted window rectangle in twips and leaves it to the caller to apply it; the window
// itself only gets a new minimum size here.
TwipsRect FormBuilder::place(const WindowDesign& design, QWidget& window, Zoom zoom) {
    QHash<QString, QWidget*> controls;
    // Direct children only, as build makes them; widgets nested inside a control could carry names
    // of their own. Children that are not in the design are collected too but never looked up.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.insert(child->objectName(), child);
    }
    return placeAll(design, window, zoom, controls);
}

TextExtent FormBuilder::measure(const Control& control, QWidget& widget, std::string_view text, int wrapWidth,
                                Zoom zoom) {
    const QString shown = toQString(text);
    // Measures with the font the widget has now, so placeAll has to set the fonts for this zoom
    // first.
    const QFontMetrics metrics(widget.font());
    QSize size;
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        // A button draws its text on one line.
        size = metrics.size(Qt::TextShowMnemonic, shown) + buttonChrome(*button);
    } else {
        // Only labels wrap, and a wrapWidth of 0 or less means one without a limit; the text then
        // breaks only at its own line ends.
        const bool wrap = wrapWidth > 0 && control.kind == ControlKind::Label;
        const int width = wrap ? twipsToPixels(wrapWidth, zoom) : QWIDGETSIZE_MAX;
        const int flags =
            static_cast<int>(Qt::AlignLeft | Qt::AlignTop) | (wrap ? static_cast<int>(Qt::TextWordWrap) : 0);
        size = metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), flags, shown).size();
        // The margins include a label's frame, which takes room from the text.
        const QMargins margins = widget.contentsMargins();
        size += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    }
    return {twipsHolding(size.width(), zoom), twipsHolding(size.height(), zoom)};
}

TwipsRect FormBuilder::placeAll(const WindowDesign& design, QWidget& window, Zoom zoom,
                                const QHash<QString, QWidget*>& controls) {
    // Controls without a font of their own inherit this one, so the loop below sets only the
    // exceptions.
    window.setFont(fontOf(design.font, zoom));
    for (const Control& control : design.controls) {
        if (QWidget* widget = controls.value(toQString(control.name)); widget != nullptr && control.font) {
            widget->setFont(fontOf(*control.font, zoom));
        }
    }
    const FittedLayout fitted =
        FitTexts(design, [&controls, zoom](const Control& control, std::string_view text, int wrapWidth) {
            QWidget* widget = controls.value(toQString(control.name));
            // A control without a widget counts as an empty text; the placing loop below skips it
            // as well.
            return widget != nullptr ? measure(control, *widget, text, wrapWidth, zoom) : TextExtent{};
        });
    // The union of the placed widgets in pixels, from which the minimum size comes. QRect::right()
    // is the last pixel inside, hence the + 1 there: controls from x 10 through 309 need 310, plus
    // the left margin of 10 again, 320 in all.
    QRect extent;
    std::vector<std::pair<const Control*, QWidget*>> marks;
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const Control& control = design.controls[i];
        QWidget* widget = controls.value(toQString(control.name));
        if (widget == nullptr) {
            continue;
        }
        // fitted.rects runs parallel to design.controls, so the index must count skipped controls
        // too.
        placeControl(control, fitted.rects[i], *widget, zoom);
        if (control.markOver) {
            marks.emplace_back(&control, widget);
        } else {
            // Read back from the widget, since placeControl may have made it larger than its
            // fitted rectangle.
            extent |= widget->geometry();
        }
    }
    // After the rest: a mark goes by the font and place of the control it marks.
    for (const auto& [control, widget] : marks) {
        const Control& marked = design.ControlNamed(control->markOver->control);
        const QWidget* target = controls.value(toQString(marked.name));
        if (target == nullptr) {
            continue;
        }
        const QString text = toQString(marked.text);
        const int character = std::clamp(control->markOver->character, 0, static_cast<int>(text.size()) - 1);
        const QFontMetricsF digits(target->font());
        // The middle of the marked character, counted from the left edge of the contents, so it
        // suits a left-aligned text on one line. With the text starting at x 40, 14 pixels of
        // characters before it and a character 7 wide, the centre is 57.5; a mark 5 wide then
        // starts at 55 and gets a width of 6.
        const qreal centre = target->x() + target->contentsRect().left() +
                             digits.horizontalAdvance(text.left(character)) +
                             digits.horizontalAdvance(text.mid(character, 1)) / 2;
        const qreal width = QFontMetricsF(widget->font()).horizontalAdvance(toQString(control->text));
        // One pixel to spare on the right, so that rounding never wraps or clips the mark.
        widget->setGeometry(static_cast<int>(std::lround(centre - width / 2)), widget->y(),
                            static_cast<int>(std::ceil(width)) + 1, widget->height());
        extent |= widget->geometry();
    }
    // The room the controls need, with the same margin right and below as left and above: a
    // window shown smaller scrolls rather than cut them off.
    window.setMinimumSize(std::max(extent.right() + 1 + std::max(extent.left(), 0), 0),
                          std::max(extent.bottom() + 1 + std::max(extent.top(), 0), 0));
    return fitted.placement;
}

void FormBuilder::connectDialogKeys(const WindowDesign& design, QWidget& window) const {
    const Control* defaultButton = design.DefaultButton();
    const Control* cancelButton = design.CancelButton();
    // Without either button the window gets no key filter, and the buttons keep the auto-default
    // setting from build.
    if (defaultButton == nullptr && cancelButton == nullptr) {
        return;
    }
    // As in any dialog box, Enter presses the focused button.
    for (auto* button : window.findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
    }
    const auto buttonOf = [this](const Control* control) {
        // A null button is allowed: DialogKeys then lets that key pass.
        return control != nullptr ? get<QPushButton>(control->name) : nullptr;
    };
    // The window owns the filter. The filter holds plain pointers to the two buttons, so they must
    // live as long as it does.
    window.installEventFilter(new DialogKeys(buttonOf(defaultButton), buttonOf(cancelButton), &window));
}

// Makes the widget with its text, colours and connections, owned by the window. Fonts, geometry
// and pictures are left to placeAll, because they change with the zoom.
QWidget* FormBuilder::build(const Control& control, QWidget& window, const Activate& activate) const {
    const QColor text = colourOf(control.textColour);
    const QColor background = colourOf(control.background);

    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(toQString(control.text), &window);
        button->setAutoDefault(control.isDefault);
        button->setDefault(control.isDefault);
        if (!control.command.IsNone()) {
            QObject::connect(button, &QPushButton::clicked, button,
                             [activate, command = control.command] { activate(command); });
        }
        return button;
    }
    case ControlKind::Line: {
        // A line is a plain widget filled with the control's text colour; placeControl gives it
        // its thickness.
        auto* line = new QWidget(&window);
        setColour(*line, QPalette::Window, text);
        line->setAutoFillBackground(true);
        return line;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(&window);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (control.sunken) {
            picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        if (background.isValid()) {
            setColour(*picture, QPalette::Window, background);
            picture->setAutoFillBackground(true);
        }
        return picture;
    }
    case ControlKind::Link: {
        auto* link = new LinkLabel(&window);
        QObject::connect(link, &LinkLabel::activated, link,
                         [activate, command = control.command] { activate(command); });
        setColour(*link, QPalette::WindowText, text);
        link->setText(toQString(control.text));
        // A negative tabIndex keeps the link out of the tab order and from taking the focus by a
        // click.
        link->setFocusPolicy(control.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
        return link;
    }
    case ControlKind::Label:
        break;
    }
    auto* label = new QLabel(toQString(control.text), &window);
    // Otherwise QLabel guesses the format and could read a text with tags in it as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignmentOf(control.alignment));
    setColour(*label, QPalette::WindowText, text);
    if (background.isValid()) {
        setColour(*label, QPalette::Window, background);
    }
    // Unlike a picture, a label is filled even when the design gives it no background: it then
    // paints the inherited window colour over whatever lies beneath it.
    label->setAutoFillBackground(true);
    return label;
}

void FormBuilder::placeControl(const Control& control, const TwipsRect& fitted, QWidget& widget, Zoom zoom) {
    const QRect rect = twipsRect(fitted, zoom);
    switch (control.kind) {
    case ControlKind::Line: {
        // A line of the given width from its first end point to its second, drawn inside those bounds.
        const int lineWidth = zoom.Scale(control.lineWidth);
        // A level or upright line has no extent in one direction, and the line width stands in for
        // it: 200 by 0 with a width of 2 becomes 200 by 2.
        widget.setGeometry(rect.left(), rect.top(), std::max(rect.width(), lineWidth),
                           std::max(rect.height(), lineWidth));
        return;
    }
    case ControlKind::Picture: {
        auto& picture = static_cast<QLabel&>(widget);
        picture.setGeometry(rect);
        if (control.sunken) {
            // Set before adjustSize, which adds the frame to the picture's size.
            picture.setLineWidth(zoom.Scale(SunkenBorder));
        }
        // Scales from the built-in picture each time and not from the one on show, so repeated
        // zooming does not add up losses. The label shows the design's picture afterwards,
        // whatever it showed before.
        picture.setPixmap(LampPictures::zoomed(builtInPicture(control.picture), zoom));
        if (control.autoSize) {
            picture.adjustSize();
        }
        return;
    }
    case ControlKind::PushButton:
    case ControlKind::Link:
        break;
    case ControlKind::Label:
        widget.setGeometry(rect);
        // Needs the new geometry, because growToFit asks for the height at the label's present
        // width.
        if (!control.autoSize) {
            growToFit(static_cast<QLabel&>(widget));
        }
        return;
    }
    widget.setGeometry(rect);
}
