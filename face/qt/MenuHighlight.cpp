// SPDX-License-Identifier: MIT
#include "face/qt/MenuHighlight.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// A style's standard icon, made at its first use. A child window makes its system menu, and asks
// for the menu's icons, when it is made; the pictures are read only once the menu is shown.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle& style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Asked when a menu's action takes the icon: answered without making it.
    bool isNull() override { return m_made && m_icon.isNull(); }
    [[nodiscard]] QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon& Icon() {
        if (!m_made) {
            m_icon = m_style.standardIcon(m_which);
            m_made = true;
        }
        return m_icon;
    }

    const QStyle& m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_made = false;
};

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
    // time finds its copy there. At most one icon for each title bar button, and for
    // the menu bar's extension button; each is read when first drawn, not when the
    // frame and its first child are made.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        const bool titleBar = icon >= SP_TitleBarMenuButton && icon <= SP_TitleBarContextHelpButton;
        if (!titleBar && icon != SP_ToolBarHorizontalExtensionButton) {
            return QProxyStyle::standardIcon(icon, option, widget);
        }
        // A child window's menu button shows the program's icon, as on Windows; Qt's
        // own picture for it would be read for nothing when a child window opens.
        if (icon == SP_TitleBarMenuButton && !QApplication::windowIcon().isNull()) {
            return QApplication::windowIcon();
        }
        auto known = m_shownLater.find(icon);
        if (known == m_shownLater.end()) {
            known = m_shownLater.insert(icon, QIcon(new DeferredStandardIcon(*baseStyle(), icon)));
        }
        return *known;
    }

    // A change of theme or palette polishes the application again: the icons are drawn anew.
    void polish(QApplication* application) override {
        m_shownLater.clear();
        QProxyStyle::polish(application);
    }
    using QProxyStyle::polish;

private:
    mutable QHash<StandardPixmap, QIcon> m_shownLater;
};

} // namespace

// The application takes the style and deletes it at its end.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void InstallMenuHighlight() {
    QApplication::setStyle(new MenuHighlightStyle);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
