// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "face/win32/Handles.h"
#include "forms/Design.h"
#include "platform/BmpFile.h"

// Pictures between the program's pixels and the window system's bitmaps.

// The corner of a bitmap, read back as 32-bit pixels, top row first; empty if it cannot be read.
BmpCorner CornerOf(HBITMAP__* bitmap, int maxWidth, int maxHeight);

// The corner drawn at width x height pixels, each pixel taken from the nearest of the corner's.
BmpCorner ScaledCorner(const BmpCorner& corner, int width, int height);

// A bitmap of boxWidth x boxHeight pixels on the ground colour (0x00RRGGBB) with
// the corner drawn at its top-left, unscaled: what a picture box shows.
OwnedBitmap BoxBitmap(const BmpCorner& corner, int boxWidth, int boxHeight, std::uint32_t ground);

// The about window's logo from the program's resources, at its own size.
OwnedBitmap LoadLogo();

// What a picture box shows when its window opens: the corner of the design's built-in picture.
BmpCorner DesignedCorner(Picture picture, int maxWidth, int maxHeight);
