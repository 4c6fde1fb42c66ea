// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

// Owners of the window system's handles, each freed once. The handle types are
// declared as <windows.h> declares them, so that this header needs none of it.
struct HFONT__;
struct HBITMAP__;
struct HBRUSH__;
struct HMENU__;

struct GdiObjectDeleter {
    void operator()(void* object) const;
};
struct MenuDeleter {
    void operator()(HMENU__* menu) const;
};

using OwnedFont = std::unique_ptr<HFONT__, GdiObjectDeleter>;
using OwnedBitmap = std::unique_ptr<HBITMAP__, GdiObjectDeleter>;
using OwnedBrush = std::unique_ptr<HBRUSH__, GdiObjectDeleter>;
using OwnedMenu = std::unique_ptr<HMENU__, MenuDeleter>;
