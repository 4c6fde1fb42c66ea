// SPDX-License-Identifier: MIT
#include "program/LampSource.h"

#include <string_view>
#include <utility>
#include <vector>

#include "forms/Diagnostics.h"
#include "forms/Forms.h"
#include "forms/Language.h"

// Keeps one decoded picture for each lamp state, dark at index 0 and lit at index 1, along with
// the size it was read for. Read refreshes that entry through ReadNow, which falls back to the
// built-in picture when the file or the kept bytes cannot be used. With From::Kept the entry is
// reused until the size changes or Keep drops it.
LampSource::LampSource(std::string folder, Diagnostics diagnostics, From from)
    : m_folder(std::move(folder))
    , m_diagnostics(std::move(diagnostics))
    , m_from(from) {}

void LampSource::Keep(bool lit, std::optional<std::vector<unsigned char>> bytes) {
    m_kept.at(lit ? 1 : 0) = std::move(bytes);
    // Without this, Read at an unchanged size would go on returning the picture of the old bytes.
    m_shown.at(lit ? 1 : 0).reset();
}

std::string LampSource::PathOf(bool lit) const {
#ifdef _WIN32
    constexpr char Separator = '\\';
#else
    constexpr char Separator = '/';
#endif
    return m_folder + Separator + std::string(BoardForm::LampFileName(lit));
}

const BmpCorner& LampSource::Read(bool lit, int maxWidth, int maxHeight) {
    std::optional<Shown>& shown = m_shown.at(lit ? 1 : 0);
    if (m_from == From::Disk || !shown || shown->maxWidth != maxWidth || shown->maxHeight != maxHeight) {
        shown = Shown{maxWidth, maxHeight, ReadNow(lit, maxWidth, maxHeight)};
    }
    return shown->corner;
}

BmpCorner LampSource::ReadNow(bool lit, int maxWidth, int maxHeight) {
    const std::string path = PathOf(lit);
    const std::optional<std::vector<unsigned char>>& kept = m_kept.at(lit ? 1 : 0);
    BmpReadResult read;
    if (m_from == From::Disk) {
        read = ReadBmpCorner(path, maxWidth, maxHeight);
    } else if (kept) {
        read = ReadBmpCorner(*kept, maxWidth, maxHeight);
    } else {
        // Having no kept bytes counts as a missing file, so it takes the same path to the
        // diagnostics and the built-in picture as a failed read.
        read.problem = {FileProblems::NoSuchFile, {}};
    }
    if (read.ok) {
        return std::move(read.corner);
    }
    bool& reported = m_reported.at(lit ? 1 : 0);
    // Each state has its own flag, which is not cleared when a later read succeeds.
    if (!reported && m_diagnostics) {
        reported = true;
        const std::vector<std::string_view> values(read.problem.values.begin(), read.problem.values.end());
        m_diagnostics(
            std::string(AppInfo::ProgramName) + ": " +
            AppInfo::LampPictureText(path, FillPlaceholders(Translate(read.problem.message), values)));
    }
    return BuiltIn(lit, maxWidth, maxHeight);
}
