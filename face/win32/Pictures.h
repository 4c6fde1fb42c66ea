// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "face/win32/Handles.h"
#include "forms/Design.h"
#include "platform/BmpFile.h"

// The top-left corner of one of the program's built-in pictures, at most maxWidth x maxHeight.
BmpCorner BuiltInPicture(Picture picture, int maxWidth, int maxHeight);
// The corner of a bitmap, read back as 32-bit pixels, top row first; empty if it cannot be read.
BmpCorner CornerOf(HBITMAP__* bitmap, int maxWidth, int maxHeight);
// The built-in picture as the window system loads it, at its own size.
OwnedBitmap LoadBuiltInBitmap(Picture picture);

// A bitmap of boxWidth x boxHeight pixels on the ground colour (0x00RRGGBB) with
// the corner drawn at its top-left, unscaled: what a picture box shows.
OwnedBitmap BoxBitmap(const BmpCorner& corner, int boxWidth, int boxHeight, std::uint32_t ground);

// The lamp pictures (BoardForm::LampFileName) in the program's folder, read anew
// at every call. A file that cannot be read gives the built-in picture instead.
// Each file gets one line of diagnostics per run, the first time it is read.
class LampFiles {
public:
    using Diagnostics = std::function<void(const std::string& line)>;

    // folder: in the ANSI code page, as the C library opens files; diagnostics by default to the debugger.
    explicit LampFiles(std::string folder, Diagnostics diagnostics = {});

    BmpCorner Read(bool lit, int maxWidth, int maxHeight);

    // The folder that holds the running program, in the ANSI code page.
    static std::string ProgramFolder();

private:
    std::string m_folder;
    Diagnostics m_diagnostics;
    bool m_reported[2] = {false, false};
};
