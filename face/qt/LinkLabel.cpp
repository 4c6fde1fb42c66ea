// SPDX-License-Identifier: MIT
#include "face/qt/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "face/qt/QtText.h"
#include "forms/Forms.h"

namespace {

// What a screen reader sees of a link label: a link, named by its address,
// with one action that opens it.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link)
        : QAccessibleWidget(link, QAccessible::Link) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<LinkLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    [[nodiscard]] QStringList actionNames() const override { return {QStringLiteral("click")}; }
    [[nodiscard]] QString localizedActionName(const QString& /*action*/) const override {
        return ToQString(LinkActionName());
    }
    [[nodiscard]] QString localizedActionDescription(const QString& /*action*/) const override {
        return ToQString(LinkActionDescription());
    }
    void doAction(const QString& action) override {
        if (action == QLatin1String("click")) {
            static_cast<LinkLabel*>(widget())->Activate();
        }
    }
};

QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object) {
    // Qt offers the class names of an object from the most derived to its bases; null lets it go
    // on looking. The name match is what makes the downcast below valid.
    if (className == QLatin1String("LinkLabel") && object != nullptr && object->isWidgetType()) {
        return new LinkAccessible(static_cast<LinkLabel*>(object));
    }
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent) {
    // A static local is initialised once, so the factory is installed with the first label and not
    // again for later ones.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LinkAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Without this QLabel guesses the format, and text that looks like markup would be rendered
    // instead of shown as written.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Pressing another button overwrites the flag, so a left press followed by a right press no
    // longer counts as a click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// A click is a press and a release of the left button on the label, as with a button.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release here even when the pointer has left the label, so a press dragged off
    // and let go outside does nothing.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Runs last, when the flag is reset and QLabel is done with the event.
    if (click) {
        Activate();
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter on the number pad carries KeypadModifier. Combinations such as Ctrl+Enter fall
        // through to QLabel, as other keys do.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            Activate();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    // The text is drawn first, so the focus frame lies over it.
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
