// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include "forms/Design.h"

// Window designs are given in twips (1/1440 inch). At the 96 dpi they were drawn
// for, 15 twips make one device-independent pixel; Qt scales from there for
// screens of higher density. This is the only place that converts them.
inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

constexpr QRect twipsRect(const TwipsRect& rect) {
    return twipsRect(rect.left, rect.top, rect.width, rect.height);
}
