// SPDX-License-Identifier: MIT
#include "forms/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "forms/TextFit.h"

namespace {

constexpr long long DesignDpi = 96;
constexpr long long TwipsPerInch = static_cast<long long>(TwipsPerPixel) * DesignDpi;

// value × numerator ÷ denominator, rounded to the nearest, halves away from zero.
int Rounded(long long value, long long numerator, long long denominator) {
    const long long product = value * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

// Room kept beside a control scrolled into view, in the design's pixels.
constexpr int FocusMargin = 8;
// One step of a scroll bar's arrow, in the design's pixels: about a line of the designs' text.
constexpr int ScrollStep = 16;

// One axis of ScrollShowing: the control from start to end, the window showing room pixels from
// origin, over extent.
int Showing(int origin, int start, int end, int room, int extent, int margin) {
    // A control that fits with its margins is never both before and past the part shown.
    if (end - start + (2 * margin) > room || start - margin < origin) {
        origin = start - margin;
    } else if (end + margin > origin + room) {
        origin = end + margin - room;
    }
    return std::clamp(origin, 0, std::max(extent - room, 0));
}

const Font& FontOf(const WindowDesign& design, const Control& control) {
    return control.font ? *control.font : design.font;
}

bool IsGrowingLabel(const Control& control) {
    return control.kind == ControlKind::Label && !control.autoSize;
}

class Layouter {
public:
    Layouter(const WindowDesign& design, const DisplayScale& scale, const TextMeasure& measure)
        : m_design(design)
        , m_scale(scale)
        , m_measure(measure) {}

    WindowLayout Run() {
        const FittedLayout fitted = Fitted();
        WindowLayout layout;
        layout.placement = InPixels(fitted.placement);
        for (std::size_t i = 0; i < m_design.controls.size(); ++i) {
            layout.rects.push_back(Place(m_design.controls[i], fitted.rects[i]));
        }
        // After the rest: a mark goes by the place of the control it marks.
        for (std::size_t i = 0; i < m_design.controls.size(); ++i) {
            if (m_design.controls[i].markOver) {
                PlaceMark(m_design.controls[i], layout.rects[i], layout.rects);
            }
        }
        for (std::size_t i = 0; i < m_design.controls.size(); ++i) {
            if (IsGrowingLabel(m_design.controls[i])) {
                Grow(m_design.controls[i], layout.rects[i]);
            }
        }
        layout.content = BoundingBox(layout.rects);
        layout.scrollExtent = {layout.content.Right() + std::max(layout.content.left, 0),
                               layout.content.Bottom() + std::max(layout.content.top, 0)};
        layout.focusMargin = m_scale.Scale(FocusMargin);
        layout.scrollStep = m_scale.Scale(ScrollStep);
        return layout;
    }

private:
    [[nodiscard]] FittedLayout Fitted() const {
        if (!m_measure.extent) {
            FittedLayout designed{{}, m_design.placement};
            for (const Control& control : m_design.controls) {
                designed.rects.push_back(control.rect);
            }
            return designed;
        }
        return FitTexts(m_design, [this](const Control& control, std::string_view text, int wrapWidth) {
            const PixelSize size = Extent(control, text, wrapWidth > 0 ? m_scale.Pixels(wrapWidth) : 0);
            return TextExtent{m_scale.TwipsHolding(size.width), m_scale.TwipsHolding(size.height)};
        });
    }

    [[nodiscard]] PixelRect InPixels(const TwipsRect& rect) const {
        return {m_scale.Pixels(rect.left), m_scale.Pixels(rect.top), m_scale.Pixels(rect.width),
                m_scale.Pixels(rect.height)};
    }

    [[nodiscard]] PixelSize Extent(const Control& control, std::string_view text, int wrapWidth) const {
        if (!m_measure.extent) {
            return {};
        }
        return m_measure.extent(control, FontOf(m_design, control), m_scale, text, wrapWidth);
    }

    [[nodiscard]] PixelRect Place(const Control& control, const TwipsRect& fitted) const {
        PixelRect rect = InPixels(fitted);
        switch (control.kind) {
        case ControlKind::Line: {
            // Drawn inside its bounds, as thick as designed, below and right of its end points.
            const int thickness = m_scale.Scale(control.lineWidth);
            rect.width = std::max(rect.width, thickness);
            rect.height = std::max(rect.height, thickness);
            break;
        }
        case ControlKind::Picture:
            if (control.autoSize && m_measure.picture) {
                const PixelSize size = m_measure.picture(control, m_scale);
                if (size.width > 0 && size.height > 0) {
                    rect.width = size.width;
                    rect.height = size.height;
                }
            }
            break;
        case ControlKind::Label:
        case ControlKind::PushButton:
        case ControlKind::Link:
            break;
        }
        return rect;
    }

    // Its text centred over its character of the marked control's text as designed; as wide as its
    // own text with a pixel to spare on the right, so that rounding never wraps or clips it.
    void PlaceMark(const Control& mark, PixelRect& rect, const std::vector<PixelRect>& rects) const {
        const auto marked =
            std::find_if(m_design.controls.begin(), m_design.controls.end(),
                         [&mark](const Control& control) { return control.name == mark.markOver->control; });
        if (marked == m_design.controls.end() || !m_measure.advances) {
            return;
        }
        const std::vector<double> digits =
            m_measure.advances(FontOf(m_design, *marked), m_scale, marked->text);
        if (digits.empty()) {
            return;
        }
        const auto character = static_cast<std::size_t>(
            std::clamp(mark.markOver->character, 0, static_cast<int>(digits.size()) - 1));
        const auto before = static_cast<std::ptrdiff_t>(character);
        const double centre = rects[static_cast<std::size_t>(marked - m_design.controls.begin())].left +
                              std::accumulate(digits.begin(), digits.begin() + before, 0.0) +
                              (digits[character] / 2);
        const std::vector<double> own = m_measure.advances(FontOf(m_design, mark), m_scale, mark.text);
        const double width = std::accumulate(own.begin(), own.end(), 0.0);
        rect.left = static_cast<int>(std::floor(centre - (width / 2) + 0.5));
        rect.width = static_cast<int>(std::ceil(width)) + 1;
    }

    // A label whose lines need more height than it has at this scale grows downwards to hold them
    // all, by as little as a pixel: a pixel short cuts the foot of every letter that reaches below
    // the line, and each density and zoom rounds the fonts differently.
    void Grow(const Control& label, PixelRect& rect) const {
        for (const std::string_view text : TextsOf(label)) {
            rect.height = std::max(rect.height, Extent(label, text, rect.width).height);
        }
    }

    static PixelRect BoundingBox(const std::vector<PixelRect>& rects) {
        PixelRect box;
        bool first = true;
        for (const PixelRect& rect : rects) {
            if (rect.width <= 0 || rect.height <= 0) {
                continue; // takes no room
            }
            if (first) {
                box = rect;
                first = false;
                continue;
            }
            const int right = std::max(box.Right(), rect.Right());
            const int bottom = std::max(box.Bottom(), rect.Bottom());
            box.left = std::min(box.left, rect.left);
            box.top = std::min(box.top, rect.top);
            box.width = right - box.left;
            box.height = bottom - box.top;
        }
        return box;
    }

    const WindowDesign& m_design;
    DisplayScale m_scale;
    const TextMeasure& m_measure;
};

} // namespace

int DisplayScale::Pixels(int twips) const {
    return Rounded(twips, static_cast<long long>(dpi) * zoom.Percent(), TwipsPerInch * Zoom::Normal);
}

int DisplayScale::Scale(int designPixels) const {
    const int scaled =
        Rounded(designPixels, static_cast<long long>(dpi) * zoom.Percent(), DesignDpi * Zoom::Normal);
    return designPixels > 0 ? std::max(scaled, 1) : scaled;
}

int DisplayScale::Unscale(int pixels) const {
    return Rounded(pixels, DesignDpi * Zoom::Normal, static_cast<long long>(dpi) * zoom.Percent());
}

int DisplayScale::FontHeight(double points) const {
    constexpr double PointsPerInch = 72.0;
    return static_cast<int>(std::lround(points * dpi * zoom.Percent() / (PointsPerInch * Zoom::Normal)));
}

int DisplayScale::TwipsHolding(int pixels) const {
    const long long scale = static_cast<long long>(dpi) * zoom.Percent();
    return static_cast<int>((static_cast<long long>(pixels) * TwipsPerInch * Zoom::Normal + scale - 1) /
                            scale);
}

WindowLayout LayOut(const WindowDesign& design, const DisplayScale& scale, const TextMeasure& measure) {
    WindowLayout layout = Layouter(design, scale, measure).Run();
    if (design.frameHoldsWhole) {
        layout.frameMinimum = scale.zoom.IsNormal()
                                  ? layout.scrollExtent
                                  : Layouter(design, {scale.dpi, Zoom()}, measure).Run().scrollExtent;
    }
    return layout;
}

PixelSize OuterSizeHolding(const WindowLayout& layout, PixelSize chrome) {
    return {std::max(layout.placement.width, layout.scrollExtent.width + chrome.width),
            std::max(layout.placement.height, layout.scrollExtent.height + chrome.height)};
}

PixelPoint ScrollShowing(const PixelRect& control, const PixelRect& view, PixelSize extent, int margin) {
    return {Showing(view.left, control.left, control.Right(), view.width, extent.width, margin),
            Showing(view.top, control.top, control.Bottom(), view.height, extent.height, margin)};
}

PixelRect PlacementOf(const WindowDesign& design, const DisplayScale& scale) {
    const TwipsRect& placement = design.placement;
    return {scale.Pixels(placement.left), scale.Pixels(placement.top), scale.Pixels(placement.width),
            scale.Pixels(placement.height)};
}
