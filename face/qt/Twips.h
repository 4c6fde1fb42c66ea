// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include "forms/Design.h"
#include "forms/Zoom.h"

// Window designs are given in twips (1/1440 inch). At the 96 dpi they were drawn
// for, 15 twips make one device-independent pixel; Qt scales from there for
// screens of higher density, and the user's zoom on top. This is the only place
// that converts them.

constexpr int twipsToPixels(int twips, Zoom zoom = {}) {
    const long long scaled = static_cast<long long>(twips) * zoom.Percent();
    constexpr long long unit = static_cast<long long>(TwipsPerPixel) * Zoom::Normal;
    return static_cast<int>(scaled >= 0 ? (scaled + unit / 2) / unit : -((-scaled + unit / 2) / unit));
}

// The twips at the design's size that hold this many pixels at the zoom: rounded up, so that they
// come back as at least as many pixels (a measured text's room).
constexpr int twipsHolding(int pixels, Zoom zoom = {}) {
    const long long scaled = static_cast<long long>(pixels) * TwipsPerPixel * Zoom::Normal;
    return static_cast<int>((scaled + zoom.Percent() - 1) / zoom.Percent());
}

constexpr QRect twipsRect(int left, int top, int width, int height, Zoom zoom = {}) {
    return {twipsToPixels(left, zoom), twipsToPixels(top, zoom), twipsToPixels(width, zoom),
            twipsToPixels(height, zoom)};
}

constexpr QRect twipsRect(const TwipsRect& rect, Zoom zoom = {}) {
    return twipsRect(rect.left, rect.top, rect.width, rect.height, zoom);
}
