// SPDX-License-Identifier: MIT
#include "face/qt/FormBuilder.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <utility>
#include <vector>

#include "face/qt/LampPictures.h"
#include "face/qt/LinkLabel.h"
#include "face/qt/QtMeasure.h"
#include "forms/Design.h"

namespace {

// Every case aligns to the top; only the horizontal part varies. Left shares the final return, so
// a value outside the enumeration also comes out left-aligned.
Qt::Alignment AlignmentOf(Alignment alignment) {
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

// An invalid colour is how ColourOf says "default", so it leaves the widget with the palette it
// already has. A colour set for the Window role is painted only once the caller also turns on
// autoFillBackground.
void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    if (!colour.isValid()) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

// A built window's controls in the design's order, and the layout they stand in, kept with the window.
class PlacedLayout : public QObject {
public:
    PlacedLayout(QObject* parent, std::vector<QWidget*> controls)
        : QObject(parent)
        , controls(std::move(controls)) {}

    // In the order of the design's controls, so an index into one fits the other. The window owns
    // the widgets as their parent; these pointers only refer to them.
    std::vector<QWidget*> controls;
    Zoom zoom;
    WindowLayout layout;
};

// Looks through the window's direct children and gives null for a window that no FormBuilder has
// built. The cast is dynamic_cast because PlacedLayout has no Q_OBJECT, which qobject_cast would
// need.
PlacedLayout* PlacedLayoutOf(const QWidget& window) {
    for (QObject* child : window.children()) {
        if (auto* placed = dynamic_cast<PlacedLayout*>(child)) {
            return placed;
        }
    }
    return nullptr;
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
    // The filter sits on the window, so it sees a key only when the focused control has ignored it
    // and Qt passes it up. That is how a focused button or link gets Enter first. A key that is
    // handled stops here; a key without a target button goes on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            QPushButton* target = key == Qt::Key_Escape                           ? m_cancel
                                  : key == Qt::Key_Return || key == Qt::Key_Enter ? m_default
                                                                                  : nullptr;
            if (target != nullptr) {
                target->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Either may be null when the design names no such button; its key then passes through.
    QPushButton* m_default;
    QPushButton* m_cancel;
};

} // namespace

// The point size grows in proportion to the zoom: at one and a half times Zoom::Normal, 8 points
// become 12.
QFont FormBuilder::FontOf(const Font& font, Zoom zoom) {
    QFont qfont(ToQString(font.face));
    qfont.setPointSizeF(font.points * zoom.Percent() / Zoom::Normal);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

QPixmap FormBuilder::BuiltInPicture(Picture picture) {
    switch (picture) {
    case Picture::DarkLamp:
        return LampPictures::BuiltIn(false);
    case Picture::LitLamp:
        return LampPictures::BuiltIn(true);
    case Picture::Logo:
        return QPixmap(QStringLiteral(":/about/logo.bmp"));
    case Picture::None:
        break;
    }
    return {};
}

// WindowText maps to the palette's own role and any other system colour to Dark. The application
// palette is read at the call, so colours already set do not follow a later change. Default gives
// an invalid colour, which callers must test before using it.
QColor FormBuilder::ColourOf(const Colour& colour) {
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

QList<QAction*> FormBuilder::MenuActions(const WindowDesign& design, QObject& parent,
                                         const Activate& activate) {
    QList<QAction*> actions;
    for (const MenuItem& item : design.menu) {
        auto* action = new QAction(ToQString(item.caption), &parent);
        action->setObjectName(ToQString(item.name));
        // The lambda holds copies of activate and the command, because both arrive by reference
        // and the action may be triggered long after this call has returned.
        QObject::connect(action, &QAction::triggered, &parent,
                         [activate, command = item.command] { activate(command); });
        actions << action;
    }
    return actions;
}

// The order of steps matters: the controls must all exist before the tab order and the dialog keys
// look them up by index, and the PlacedLayout must hang on the window before Place, which finds
// the controls through it.
FormBuilder::FormBuilder(const WindowDesign& design, QWidget& window, const Activate& activate) {
    window.setObjectName(ToQString(design.name));
    window.setWindowTitle(ToQString(design.caption));
    const PixelRect placement = PlacementOf(design, {});
    window.resize(placement.width, placement.height);
    const QColor background = ColourOf(design.background);
    if (background.isValid()) {
        SetColour(window, QPalette::Window, background);
        window.setAutoFillBackground(true);
    }
    SetColour(window, QPalette::WindowText, ColourOf(design.textColour));

    m_controls.reserve(design.controls.size());
    for (const Control& control : design.controls) {
        QWidget* widget = Build(control, window, activate);
        widget->setObjectName(ToQString(control.name));
        // One entry per control, in the design's order: Get, the tab order and Place all rely on
        // the index being the same in both lists.
        m_controls.push_back(widget);
        if (!control.toolTip.empty()) {
            widget->setToolTip(ToQString(control.toolTip));
        }
        if (!control.accessibleName.empty()) {
            widget->setAccessibleName(ToQString(control.accessibleName));
        }
        if (!control.accessibleDescription.empty()) {
            widget->setAccessibleDescription(ToQString(control.accessibleDescription));
        }
    }
    const std::vector<const Control*> tabOrder = design.TabOrder();
    if (!tabOrder.empty()) {
        // The window's focus child: it gets the focus when the window does. (A focus
        // proxy on the window would stop Tab at the window's place in the chain.)
        m_controls.at(design.IndexOf(*tabOrder.front()))->setFocus();
    }
    // Links neighbours in pairs: for stops A, B, C it calls (A, B), then (B, C). Going front to
    // back matters, since each call puts the second widget right after the first. With no stop or
    // a single one the loop does nothing.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(m_controls.at(design.IndexOf(*tabOrder[i - 1])),
                             m_controls.at(design.IndexOf(*tabOrder[i])));
    }
    window.addActions(MenuActions(design, window, activate));
    ConnectDialogKeys(design, window);
    new PlacedLayout(&window, m_controls);
    Place(design, window, Zoom());
}

// For a window without a PlacedLayout this still sets the font and the minimum size and returns
// the layout, but it moves no control and keeps nothing for Placed.
WindowLayout FormBuilder::Place(const WindowDesign& design, QWidget& window, Zoom zoom) {
    PlacedLayout* kept = PlacedLayoutOf(window);
    const std::vector<QWidget*> none;
    const std::vector<QWidget*>& controls = kept != nullptr ? kept->controls : none;
    const auto widgetAt = [&controls](std::size_t i) { return i < controls.size() ? controls[i] : nullptr; };
    // Controls without a font of their own inherit this one, so the loop below sets only those
    // whose design names a font.
    window.setFont(FontOf(design.font, zoom));
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        if (QWidget* widget = widgetAt(i); widget != nullptr && design.controls[i].font) {
            widget->setFont(FontOf(*design.controls[i].font, zoom));
        }
    }
    WindowLayout layout = LayOut(design, DisplayScale::Zoomed(zoom), QtMeasure(design));
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        if (QWidget* widget = widgetAt(i)) {
            PlaceControl(design.controls[i], layout.rects[i], *widget, zoom);
        }
    }
    // A window shown smaller scrolls rather than cut its controls off.
    window.setMinimumSize(layout.scrollExtent.width, layout.scrollExtent.height);
    // Kept so that Placed can answer for this zoom without laying out again.
    if (kept != nullptr) {
        kept->zoom = zoom;
        kept->layout = layout;
    }
    return layout;
}

// Only the last placement is kept, so going to another zoom and back places anew. The design is
// not compared: the caller must pass the one the window was built from.
WindowLayout FormBuilder::Placed(const WindowDesign& design, QWidget& window, Zoom zoom) {
    const PlacedLayout* kept = PlacedLayoutOf(window);
    return kept != nullptr && kept->zoom == zoom ? kept->layout : Place(design, window, zoom);
}

void FormBuilder::ConnectDialogKeys(const WindowDesign& design, QWidget& window) const {
    const Control* defaultButton = design.DefaultButton();
    const Control* cancelButton = design.CancelButton();
    if (defaultButton == nullptr && cancelButton == nullptr) {
        return;
    }
    // As in any dialog box, Enter presses the focused button.
    for (auto* button : window.findChildren<QPushButton*>()) {
        // This overrides the narrower setting from Build, which gave autoDefault to the default
        // button alone.
        button->setAutoDefault(true);
    }
    // Gives null both for a missing control and for one that was not built as a QPushButton;
    // DialogKeys accepts null.
    const auto buttonOf = [this, &design](const Control* control) {
        return control != nullptr ? Get<QPushButton>(design.IndexOf(*control)) : nullptr;
    };
    window.installEventFilter(new DialogKeys(buttonOf(defaultButton), buttonOf(cancelButton), &window));
}

// Each widget is created as a child of window, which owns it. Position, font and picture are left
// to Place. Label is handled after the switch, so an unlisted kind also becomes a label.
QWidget* FormBuilder::Build(const Control& control, QWidget& window, const Activate& activate) const {
    const QColor text = ColourOf(control.textColour);
    const QColor background = ColourOf(control.background);

    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(ToQString(control.text), &window);
        button->setAutoDefault(control.isDefault);
        button->setDefault(control.isDefault);
        // A button without a command stays unconnected, and clicking it runs nothing.
        if (!control.command.IsNone()) {
            QObject::connect(button, &QPushButton::clicked, button,
                             [activate, command = control.command] { activate(command); });
        }
        return button;
    }
    case ControlKind::Line: {
        auto* line = new QWidget(&window);
        // A line has no drawing of its own: it is a plain widget filled with the control's text
        // colour, as thick as its rectangle.
        SetColour(*line, QPalette::Window, text);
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
            SetColour(*picture, QPalette::Window, background);
            picture->setAutoFillBackground(true);
        }
        return picture;
    }
    case ControlKind::Link: {
        auto* link = new LinkLabel(&window);
        QObject::connect(link, &LinkLabel::Activated, link,
                         [activate, command = control.command] { activate(command); });
        SetColour(*link, QPalette::WindowText, text);
        link->setText(ToQString(control.text));
        // A negative tabIndex keeps the link out of the focus chain; otherwise both Tab and a
        // click can focus it.
        link->setFocusPolicy(control.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
        return link;
    }
    case ControlKind::Label:
        break;
    }
    auto* label = new QLabel(ToQString(control.text), &window);
    // Without this QLabel guesses the format and would render text that looks like markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(AlignmentOf(control.alignment));
    SetColour(*label, QPalette::WindowText, text);
    if (background.isValid()) {
        SetColour(*label, QPalette::Window, background);
    }
    // Filled even when the design names no background; the label then paints the window colour of
    // its palette.
    label->setAutoFillBackground(true);
    return label;
}

void FormBuilder::PlaceControl(const Control& control, const PixelRect& rect, QWidget& widget, Zoom zoom) {
    widget.setGeometry(rect.left, rect.top, rect.width, rect.height);
    if (control.kind == ControlKind::Picture) {
        // The cast is unchecked and relies on Build making a QLabel for each Picture control.
        auto& picture = static_cast<QLabel&>(widget);
        if (control.sunken) {
            picture.setLineWidth(zoom.Scale(SunkenBorder));
        }
        // Scaling starts from the built-in picture each time, so repeated zooming does not add up
        // losses. It also replaces whatever picture the box showed, so a caller that had put in
        // another must show it again after Place.
        picture.setPixmap(LampPictures::Zoomed(BuiltInPicture(control.picture), zoom));
    }
}
