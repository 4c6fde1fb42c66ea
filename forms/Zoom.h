// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>

// How large the user wants the child windows: a percentage of their design, on
// top of the scale the system already gives them. It moves in the steps a
// browser uses, from half size to three times, and is not kept between runs.
class Zoom {
public:
    static constexpr std::array<int, 13> Steps{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
    static constexpr int Normal = 100;

    constexpr Zoom() = default;
    // Any percentage, held within the smallest and the largest step.
    static constexpr Zoom Percent(int percent) {
        return Zoom(std::clamp(percent, Steps.front(), Steps.back()));
    }

    [[nodiscard]] constexpr int Percent() const { return m_percent; }
    [[nodiscard]] constexpr bool IsNormal() const { return m_percent == Normal; }

    // The next step up or down from here; a percentage between two steps goes to
    // the nearer one in that direction. At either end it stays.
    [[nodiscard]] constexpr Zoom In() const {
        const auto* next = std::upper_bound(Steps.begin(), Steps.end(), m_percent);
        return next == Steps.end() ? *this : Zoom(*next);
    }
    [[nodiscard]] constexpr Zoom Out() const {
        const auto* next = std::lower_bound(Steps.begin(), Steps.end(), m_percent);
        return next == Steps.begin() ? *this : Zoom(*(next - 1));
    }
    // steps up (positive) or down (negative).
    [[nodiscard]] constexpr Zoom Stepped(int steps) const {
        Zoom zoom = *this;
        for (; steps > 0; --steps) {
            zoom = zoom.In();
        }
        for (; steps < 0; ++steps) {
            zoom = zoom.Out();
        }
        return zoom;
    }

    // A length of the design (pixels, a picture's size, a line's width) at this
    // zoom, rounded to the nearest whole unit and never below one for a length above zero.
    [[nodiscard]] constexpr int Scale(int length) const {
        if (IsNormal() || length == 0) {
            return length;
        }
        const long long scaled = static_cast<long long>(length) * m_percent;
        const int rounded = static_cast<int>(scaled >= 0 ? (scaled + Normal / 2) / Normal
                                                         : -((-scaled + Normal / 2) / Normal));
        return length > 0 ? std::max(rounded, 1) : rounded;
    }
    // A scaled length back at the design's size, rounded to the nearest.
    [[nodiscard]] constexpr int Unscale(int length) const {
        if (IsNormal()) {
            return length;
        }
        return static_cast<int>((static_cast<long long>(length) * Normal + m_percent / 2) / m_percent);
    }

    friend constexpr bool operator==(Zoom, Zoom) = default;

private:
    constexpr explicit Zoom(int percent)
        : m_percent(percent) {}

    int m_percent = Normal;
};

// A mouse wheel turns in notches of 120 units (finer on a touch pad); each whole
// notch with Ctrl held is one zoom step, and what is left over waits for the next turn.
class WheelSteps {
public:
    static constexpr int UnitsPerNotch = 120;

    // The whole steps in this turn and those before it: up for a positive delta (away from the user).
    int Add(int delta) {
        m_units += delta;
        const int steps = m_units / UnitsPerNotch;
        m_units -= steps * UnitsPerNotch;
        return steps;
    }

private:
    int m_units = 0;
};
