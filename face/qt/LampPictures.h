// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>

#include <string>

#include "forms/Zoom.h"

struct BmpCorner;

// The lamp pictures as Qt shows them. Where they come from, and what stands in
// for a file that cannot be read, is LampSource's (program/).
namespace LampPictures {
// The folder that holds the program, where its lamp files are, as bytes of the file system's names.
std::string ApplicationFolder();
QPixmap PixmapOf(const BmpCorner& picture);
QPixmap BuiltIn(bool lit);
// The picture at the zoom: whole multiples keep their pixels sharp, other sizes are smoothed.
QPixmap Zoomed(const QPixmap& picture, Zoom zoom);
} // namespace LampPictures
