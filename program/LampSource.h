// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/BmpFile.h"

// The lamp pictures: "red.bmp" for a lit lamp and "black.bmp" for a dark one
// (the board's design names them) in the program's folder, read anew at every
// call and only as much of their top-left corner as a lamp's box shows. A file
// that cannot be used gives the built-in picture of the same state, so a lamp
// is never blank, and one line of diagnostics the first time in a run. Kept
// bytes change only through Keep, so what was read of them is kept until then.
class LampSource {
public:
    using Diagnostics = std::function<void(const std::string& line)>;

    // Where Read finds a file: on disk at every call, or in the bytes a face has handed over with
    // Keep (a page reaches its files only over the network, which a flip must never wait for).
    enum class From { Disk, Kept };

    // folder: in UTF-8, without a separator at its end.
    LampSource(std::string folder, Diagnostics diagnostics, From from = From::Disk);

    // The file's bytes as they are now, or none for a file that is not there.
    void Keep(bool lit, std::optional<std::vector<unsigned char>> bytes);

    [[nodiscard]] std::string PathOf(bool lit) const;
    // At most maxWidth x maxHeight pixels of the lamp's picture, there until the next Read or Keep.
    const BmpCorner& Read(bool lit, int maxWidth, int maxHeight);
    // The picture built into the program.
    static BmpCorner BuiltIn(bool lit, int maxWidth, int maxHeight);

private:
    BmpCorner ReadNow(bool lit, int maxWidth, int maxHeight);

    std::string m_folder;
    Diagnostics m_diagnostics;
    From m_from;
    std::array<std::optional<std::vector<unsigned char>>, 2> m_kept;
    struct Shown {
        int maxWidth = 0;
        int maxHeight = 0;
        BmpCorner corner;
    };
    // What was last read of each file, for that room.
    std::array<std::optional<Shown>, 2> m_shown;
    std::array<bool, 2> m_reported{};
};
