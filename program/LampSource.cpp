// SPDX-License-Identifier: MIT
#include "program/LampSource.h"

#include <utility>

#include "forms/Forms.h"

// Maps a lamp state to a picture: PathOf names the file, Read tries it and falls back to BuiltIn,
// and m_reported remembers which states have been reported.
LampSource::LampSource(std::string folder, Diagnostics diagnostics)
    : m_folder(std::move(folder))
    , m_diagnostics(std::move(diagnostics)) {}

std::string LampSource::PathOf(bool lit) const {
#ifdef _WIN32
    constexpr char Separator = '\\';
#else
    constexpr char Separator = '/';
#endif
    return m_folder + Separator + std::string(BoardForm::LampFileName(lit));
}

BmpCorner LampSource::Read(bool lit, int maxWidth, int maxHeight) {
    const std::string path = PathOf(lit);
    BmpReadResult read = ReadBmpCorner(path, maxWidth, maxHeight);
    if (read.ok) {
        return std::move(read.corner);
    }
    bool& reported = m_reported.at(lit ? 1 : 0);
    // The flag is set only when a line is really sent, and an empty std::function would throw if
    // called.
    if (!reported && m_diagnostics) {
        reported = true;
        m_diagnostics("tavolin: cannot read the lamp picture " + path + " (" + read.error +
                      "); showing the built-in one");
    }
    return BuiltIn(lit, maxWidth, maxHeight);
}
