// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollArea>

#include <memory>
#include <optional>

#include "forms/Design.h"
#include "forms/Layout.h"
#include "forms/Zoom.h"

// A child window whose content draws more than its design's controls at a zoom
// (the board's lamps come from files) redraws it when told.
class ZoomFollower {
public:
    virtual ~ZoomFollower() = default;
    virtual void FollowZoom(Zoom zoom) = 0;

protected:
    ZoomFollower() = default;
    ZoomFollower(const ZoomFollower&) = default;
    ZoomFollower& operator=(const ZoomFollower&) = default;
    ZoomFollower(ZoomFollower&&) = default;
    ZoomFollower& operator=(ZoomFollower&&) = default;
};

// What the frame holds of a child window: its content built from the design,
// shown whole when there is room and scrolled when there is not, with the
// keyboard focus always in view. It carries the window's name and menu, so that
// whoever looks for the window by its name finds it here.
class ScrolledChild : public QScrollArea {
    Q_OBJECT

public:
    // Places the content's controls at the zoom.
    ScrolledChild(std::unique_ptr<QWidget> content, const WindowDesign& design, Zoom zoom,
                  QWidget* parent = nullptr);

    // Places the content's controls again at another zoom.
    void SetZoom(Zoom zoom);
    [[nodiscard]] Zoom CurrentZoom() const { return m_zoom; }
    // Where its controls stand at the zoom, and the window's placement with the room its texts need.
    [[nodiscard]] const WindowLayout& layout() const { return m_layout; }
    // The least room the frame keeps for this window, if it keeps any (forms/Layout.h).
    [[nodiscard]] const std::optional<PixelSize>& FrameMinimum() const { return m_layout.frameMinimum; }

private:
    // Scrolls the focused control into view where the layout decides (forms/Layout.h).
    void ShowFocus(QWidget* focus);
    // The scroll bars' arrows move by the layout's step.
    void FollowSteps();

    const WindowDesign& m_design;
    Zoom m_zoom;
    WindowLayout m_layout;
};
