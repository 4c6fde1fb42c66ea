// SPDX-License-Identifier: MIT
#include "face/qt/ScrolledChild.h"

#include <QApplication>
#include <QScrollBar>

#include "face/qt/FormBuilder.h"

ScrolledChild::ScrolledChild(std::unique_ptr<QWidget> content, const WindowDesign& design, Zoom zoom,
                             QWidget* parent)
    : QScrollArea(parent)
    , m_design(design)
    , m_zoom(zoom)
    , m_layout(FormBuilder::Placed(design, *content, zoom)) {
    if (auto* follower = dynamic_cast<ZoomFollower*>(content.get());
        follower != nullptr && !zoom.IsNormal()) {
        follower->FollowZoom(zoom);
    }
    setObjectName(content->objectName());
    setWindowTitle(content->windowTitle());
    addActions(content->actions());
    setFrameShape(QFrame::NoFrame);
    FollowSteps();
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
            [this](QWidget* /*old*/, QWidget* now) { ShowFocus(now); });
}

void ScrolledChild::SetZoom(Zoom zoom) {
    if (zoom == m_zoom) {
        return;
    }
    m_zoom = zoom;
    m_layout = FormBuilder::Place(m_design, *widget(), zoom);
    FollowSteps();
    if (auto* follower = dynamic_cast<ZoomFollower*>(widget())) {
        follower->FollowZoom(zoom);
    }
    // Fits the content to the room again: a smaller zoom may need no scroll bars any more.
    setWidgetResizable(true);
    ShowFocus(QApplication::focusWidget());
}

void ScrolledChild::ShowFocus(QWidget* focus) {
    QWidget* content = widget();
    if (focus == nullptr || content == nullptr || !content->isAncestorOf(focus)) {
        return;
    }
    const QPoint at = focus->mapTo(content, QPoint(0, 0));
    const PixelPoint to = ScrollShowing({at.x(), at.y(), focus->width(), focus->height()},
                                        {horizontalScrollBar()->value(), verticalScrollBar()->value(),
                                         viewport()->width(), viewport()->height()},
                                        m_layout.scrollExtent, m_layout.focusMargin);
    horizontalScrollBar()->setValue(to.x);
    verticalScrollBar()->setValue(to.y);
}

void ScrolledChild::FollowSteps() {
    horizontalScrollBar()->setSingleStep(m_layout.scrollStep);
    verticalScrollBar()->setSingleStep(m_layout.scrollStep);
}
