// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/BmpFile.h"

// The lamp pictures: "red.bmp" for a lit lamp and "black.bmp" for a dark one
// (the board's design names them) in the program's folder, read anew at every
// call and only as much of their top-left corner as a lamp's box shows. A file
// that cannot be used gives the built-in picture of the same state, so a lamp
// is never blank, and one line of diagnostics the first time in a run.
class LampSource {
public:
    using Diagnostics = std::function<void(const std::string& line)>;

    // folder: in UTF-8, without a separator at its end.
    LampSource(std::string folder, Diagnostics diagnostics);

    [[nodiscard]] std::string PathOf(bool lit) const;
    // At most maxWidth x maxHeight pixels of the lamp's picture.
    BmpCorner Read(bool lit, int maxWidth, int maxHeight);
    // The picture built into the program.
    static BmpCorner BuiltIn(bool lit, int maxWidth, int maxHeight);

private:
    std::string m_folder;
    Diagnostics m_diagnostics;
    std::array<bool, 2> m_reported{};
};
