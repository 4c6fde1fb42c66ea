// SPDX-License-Identifier: MIT
#include "face/qt/MenuHighlight.h"

#include <QApplication>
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
};

} // namespace

// The application takes the style and deletes it at its end.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void installMenuHighlight() {
    QApplication::setStyle(new MenuHighlightStyle);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
