// SPDX-License-Identifier: MIT
#include "face/qt/MenuHighlight.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

class MenuHighlightStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && option != nullptr && option->state.testFlag(State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem selected(*item);
                selected.state |= State_Sunken;
                QProxyStyle::drawControl(element, &selected, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Qt's styles make a new icon, a new picture, at every call, and the title bar
    // buttons of a maximized child are drawn from these on each opening of the help
    // window: each new picture leaves a scaled copy in QPixmapCache under a key of
    // its own, some 4 KiB a time until the cache's 10 MiB limit. The same icon each
    // time finds its copy there. At most one icon for each title bar button.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon < SP_TitleBarMenuButton || icon > SP_TitleBarContextHelpButton) {
            return QProxyStyle::standardIcon(icon, option, widget);
        }
        // A child window's menu button shows the program's icon, as on Windows; Qt's
        // own picture for it would be read for nothing when a child window opens.
        if (icon == SP_TitleBarMenuButton && !QApplication::windowIcon().isNull()) {
            return QApplication::windowIcon();
        }
        QIcon& known = m_titleBarIcons[icon];
        if (known.isNull()) {
            known = QProxyStyle::standardIcon(icon, option, widget);
        }
        return known;
    }

    // A change of theme or palette polishes the application again: the icons are drawn anew.
    void polish(QApplication* application) override {
        m_titleBarIcons.clear();
        QProxyStyle::polish(application);
    }
    using QProxyStyle::polish;

private:
    mutable QHash<StandardPixmap, QIcon> m_titleBarIcons;
};

} // namespace

// The application takes the style and deletes it at its end.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void installMenuHighlight() {
    QApplication::setStyle(new MenuHighlightStyle);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
