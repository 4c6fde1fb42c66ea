// SPDX-License-Identifier: MIT
#include "face/qt/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Lets a screen reader speak a text through a hidden widget with the Notification role. Announce
// stores the text, then sends a name change and a show event; a reader that asks for the name gets
// the stored text through this class, which the factory makes for Announcer widgets.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<Announcer*>(widget())->Text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AnnouncerAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("Announcer") && object != nullptr && object->isWidgetType()) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent) {
    // A static's initializer runs once, so further Announcers do not install the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AnnouncerAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    hide();
}

void Announcer::Announce(const QString& text) {
    // Stored before the events go out, because a reader may ask for the name while handling them.
    m_text = text;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // Shown as far as a screen reader knows: it speaks a notification when it shows.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Announced(text);
}
