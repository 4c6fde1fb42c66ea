// SPDX-License-Identifier: MIT
#include "face/qt/ScrolledChild.h"

#include <QApplication>

#include "face/qt/FormBuilder.h"

ScrolledChild::ScrolledChild(std::unique_ptr<QWidget> content, const WindowDesign& design, Zoom zoom,
                             QWidget* parent)
    : QScrollArea(parent)
    , m_design(design)
    , m_zoom(zoom)
    , m_layout(FormBuilder::placed(design, *content, zoom)) {
    if (auto* follower = dynamic_cast<ZoomFollower*>(content.get());
        follower != nullptr && !zoom.IsNormal()) {
        follower->followZoom(zoom);
    }
    setObjectName(content->objectName());
    setWindowTitle(content->windowTitle());
    addActions(content->actions());
    setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the scrolled area itself is no stop.
    setFocusPolicy(Qt::NoFocus);
    // The content fills the room there is, and keeps its controls' room when there is less.
    setWidgetResizable(true);
    // Moving the content in forgets which of its controls has the focus when the window opens.
    QWidget* first = content->focusWidget();
    setWidget(content.release());
    if (first != nullptr) {
        first->setFocus();
    }
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { showFocus(now); });
}

void ScrolledChild::setZoom(Zoom zoom) {
    if (zoom == m_zoom) {
        return;
    }
    m_zoom = zoom;
    m_layout = FormBuilder::place(m_design, *widget(), zoom);
    if (auto* follower = dynamic_cast<ZoomFollower*>(widget())) {
        follower->followZoom(zoom);
    }
    // Fits the content to the room again: a smaller zoom may need no scroll bars any more.
    setWidgetResizable(true);
    showFocus(QApplication::focusWidget());
}

void ScrolledChild::showFocus(QWidget* focus) {
    if (focus != nullptr && widget() != nullptr && widget()->isAncestorOf(focus)) {
        ensureWidgetVisible(focus, m_layout.focusMargin, m_layout.focusMargin);
    }
}
