// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

// One size of the program's icon: size × size pixels, row by row, each 0xAARRGGBB.
struct IconPixels {
    int size = 0;
    const std::uint32_t* argb = nullptr;
};

// The small sizes of the program's icon, built in (assets/make_builtin_icons.py): the frame
// shows them without reading or decoding a picture file.
std::span<const IconPixels> BuiltInIcons();
