// SPDX-License-Identifier: MIT
#include "forms/TextFit.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>

namespace {

bool HasText(const Control& control) {
    if (control.markOver) {
        return false; // the face puts it over the character it marks, as wide as its text
    }
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::PushButton:
    case ControlKind::Link: {
        const std::vector<std::string_view> texts = TextsOf(control);
        return std::any_of(texts.begin(), texts.end(), [](std::string_view text) { return !text.empty(); });
    }
    case ControlKind::Picture:
    case ControlKind::Line:
        break;
    }
    return false;
}

// A line is drawn below its end points: it stands in the way one pixel high.
TwipsRect Footprint(const Control& control, const TwipsRect& rect) {
    if (control.kind == ControlKind::Line) {
        return {rect.left, rect.top, std::max(rect.width, TwipsPerPixel),
                std::max(rect.height, TwipsPerPixel)};
    }
    return rect;
}

// How near a grown control may come to another: four pixels at the design's size, so that
// buttons in a row do not touch.
constexpr int Clearance = 4 * TwipsPerPixel;

TwipsRect Inflated(const TwipsRect& rect, int by) {
    return {rect.left - by, rect.top - by, rect.width + (2 * by), rect.height + (2 * by)};
}

bool Overlap(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The widest and tallest of the control's texts, measured so.
TextExtent Need(const Control& control, const MeasureText& measure, int wrapWidth) {
    TextExtent need;
    for (const std::string_view text : TextsOf(control)) {
        const TextExtent extent = measure(control, text, wrapWidth);
        need.width = std::max(need.width, extent.width);
        need.height = std::max(need.height, extent.height);
    }
    return need;
}

bool Within(const TextExtent& need, const TwipsRect& rect) {
    return need.width <= rect.width && need.height <= rect.height;
}

class Fitter {
public:
    Fitter(const WindowDesign& design, const MeasureText& measure)
        : m_design(design)
        , m_measure(measure) {
        for (const Control& control : design.controls) {
            m_rects.push_back(control.rect);
        }
    }

    std::vector<TwipsRect> Fit() {
        // From left to right, so that a control that makes room moves only those not yet fitted.
        std::vector<std::size_t> order(m_rects.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return m_rects[a].left < m_rects[b].left; });
        for (const std::size_t index : order) {
            if (HasText(m_design.controls[index])) {
                FitOne(index);
            }
        }
        return m_rects;
    }

private:
    void FitOne(std::size_t index) {
        const Control& control = m_design.controls[index];
        TwipsRect& rect = m_rects[index];
        // The designs' own texts fit as drawn: nothing to measure but what takes its text's size.
        if (!control.autoSize && !m_design.translated) {
            return;
        }
        const TextExtent line = Need(control, m_measure, 0);
        if (control.autoSize) {
            rect.width = line.width;
            rect.height = line.height;
            return;
        }
        const TextExtent wrapped = Need(control, m_measure, rect.width);
        if (Within(line, rect) || Within(wrapped, rect)) {
            return;
        }
        const TwipsRect wider{rect.left, rect.top, std::max(rect.width, line.width),
                              std::max(rect.height, line.height)};
        // Wrapped at the designed width, or at its longest word where that is wider.
        const int wrapWidth = std::max(rect.width, wrapped.width);
        const TextExtent rewrapped = wrapWidth == rect.width ? wrapped : Need(control, m_measure, wrapWidth);
        const TwipsRect taller{rect.left, rect.top, std::max(wrapWidth, rewrapped.width),
                               std::max(rect.height, rewrapped.height)};
        // A control designed for one line stays on one line where it can, one designed for several
        // keeps its lines.
        const bool severalLines = rect.height >= 2 * line.height;
        for (const TwipsRect& grown : severalLines ? std::array{taller, wider} : std::array{wider, taller}) {
            if (!StandsInTheWay(index, grown)) {
                rect = grown;
                return;
            }
        }
        MakeRoom(index, severalLines ? taller : wider);
    }

    // Whether the control at that rectangle would overlap, or come nearer than the clearance to,
    // another that it does not come so near as designed.
    [[nodiscard]] bool StandsInTheWay(std::size_t index, const TwipsRect& rect) const {
        for (std::size_t other = 0; other < m_rects.size(); ++other) {
            if (other == index) {
                continue;
            }
            const Control& them = m_design.controls[other];
            const bool designed =
                Overlap(Inflated(m_design.controls[index].rect, Clearance), Footprint(them, them.rect));
            if (!designed && Overlap(Inflated(rect, Clearance), Footprint(them, m_rects[other]))) {
                return true;
            }
        }
        return false;
    }

    // Widens the control to wider and moves everything that stands right of it as far as the
    // nearest one in its way needs to keep its designed distance.
    void MakeRoom(std::size_t index, const TwipsRect& wider) {
        const Control& control = m_design.controls[index];
        const int right = m_rects[index].left + m_rects[index].width;
        const int designedRight = control.rect.left + control.rect.width;
        int shift = 0;
        for (std::size_t other = 0; other < m_rects.size(); ++other) {
            const TwipsRect them = Footprint(m_design.controls[other], m_rects[other]);
            const bool inTheRow = them.top < wider.top + wider.height && wider.top < them.top + them.height;
            if (other == index || them.left < right || !inTheRow) {
                continue;
            }
            const int gap = m_design.controls[other].rect.left - designedRight;
            shift = std::max(shift, wider.left + wider.width + std::max(gap, 0) - them.left);
        }
        for (std::size_t other = 0; other < m_rects.size(); ++other) {
            if (other != index && m_rects[other].left >= right) {
                m_rects[other].left += shift;
            }
        }
        m_rects[index] = wider;
    }

    const WindowDesign& m_design;
    const MeasureText& m_measure;
    std::vector<TwipsRect> m_rects;
};

// How far right and down the controls reach.
std::pair<int, int> Reach(const WindowDesign& design, const std::vector<TwipsRect>& rects) {
    int right = 0;
    int bottom = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const TwipsRect rect = Footprint(design.controls[i], rects[i]);
        right = std::max(right, rect.left + rect.width);
        bottom = std::max(bottom, rect.top + rect.height);
    }
    return {right, bottom};
}

} // namespace

std::vector<std::string_view> TextsOf(const Control& control) {
    std::vector<std::string_view> texts{control.text};
    texts.insert(texts.end(), control.otherTexts.begin(), control.otherTexts.end());
    return texts;
}

FittedLayout FitTexts(const WindowDesign& design, const MeasureText& measure) {
    FittedLayout fitted{Fitter(design, measure).Fit(), design.placement};
    std::vector<TwipsRect> designed;
    for (const Control& control : design.controls) {
        designed.push_back(control.rect);
    }
    const auto [designedRight, designedBottom] = Reach(design, designed);
    const auto [right, bottom] = Reach(design, fitted.rects);
    fitted.placement.width += std::max(0, right - designedRight);
    fitted.placement.height += std::max(0, bottom - designedBottom);
    return fitted;
}
