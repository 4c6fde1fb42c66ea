#pragma once

#include <QRect>

// Window designs are given in twips (1/1440 inch). At the 96 dpi they were drawn
// for, 15 twips make one device-independent pixel; Qt scales from there.
inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
