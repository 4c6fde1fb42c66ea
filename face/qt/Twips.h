// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include "forms/Design.h"
#include "forms/Zoom.h"

// Window designs are given in twips (1/1440 inch). At the 96 dpi they were drawn
// for, 15 twips make one device-independent pixel; Qt scales from there for
// screens of higher density, and the user's zoom on top. This is the only place
// that converts them.
inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips, Zoom zoom = {}) {
    const long long scaled = static_cast<long long>(twips) * zoom.Percent();
    constexpr long long unit = static_cast<long long>(TwipsPerPixel) * Zoom::Normal;
    return static_cast<int>(scaled >= 0 ? (scaled + unit / 2) / unit : -((-scaled + unit / 2) / unit));
}

constexpr QRect twipsRect(int left, int top, int width, int height, Zoom zoom = {}) {
    return {twipsToPixels(left, zoom), twipsToPixels(top, zoom), twipsToPixels(width, zoom),
            twipsToPixels(height, zoom)};
}

constexpr QRect twipsRect(const TwipsRect& rect, Zoom zoom = {}) {
    return twipsRect(rect.left, rect.top, rect.width, rect.height, zoom);
}
