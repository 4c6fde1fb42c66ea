// SPDX-License-Identifier: MIT
#include "face/web/prerender/FontTableMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "face/web/Page.h"

namespace {

#include "face/web/prerender/PageFontTables.inc"

// Works out the size of text from font tables built into the program, without a browser. A
// design's face name leads through the family list to a shipped family, and the style flags pick
// the table within it. The text is decoded from UTF-8, split into lines, and summed line by line
// in whole font units, which are scaled to pixels once per line so that no rounding adds up. The
// searches need the advances sorted by character and the kerning sorted by pair. A face or
// character that cannot be found ends the program, so callers get no error value to check.
struct FamilyOf {
    std::string_view designFace;
    std::string_view cssFamily;
    std::string_view shipped;
};

// As site/face/look.js names them: the metric-compatible face the page ships first, then the
// desktop's own.
constexpr std::array<FamilyOf, 2> Families{{
    {"MS Sans Serif", R"("Liberation Sans", Arial, sans-serif)", "Liberation Sans"},
    {"Times New Roman", R"("Liberation Serif", "Times New Roman", serif)", "Liberation Serif"},
}};

[[noreturn]] void Refuse(const std::string& what) {
    std::fprintf(stderr, "prerender: %s\n", what.c_str());
    std::exit(1);
}

// The name has to match exactly, including upper and lower case. The reference points into the
// constant table and stays valid for the whole run.
const FamilyOf& Family(std::string_view designFace) {
    const auto* found = std::find_if(Families.begin(), Families.end(), [designFace](const FamilyOf& family) {
        return family.designFace == designFace;
    });
    if (found == Families.end()) {
        Refuse("the page ships no font for \"" + std::string(designFace) + "\"");
    }
    return *found;
}

// The face a browser takes for the style: the right slant first, then the right weight.
const FontTable& Face(std::string_view designFace, int flags) {
    const std::string_view family = Family(designFace).shipped;
    const bool bold = (flags & PageFont::Bold) != 0;
    const bool italic = (flags & PageFont::Italic) != 0;
    const FontTable* best = nullptr;
    int bestScore = -1;
    for (const FontTable& table : PageFontTables) {
        if (table.family != family) {
            continue;
        }
        // Slant counts 2 and weight 1, so slant wins when both cannot be had: for bold italic, a
        // plain italic face scores 2 and an upright bold one 1.
        const int score = (table.italic == italic ? 2 : 0) + (table.bold == bold ? 1 : 0);
        // Of faces with equal scores the first in the table stays. Starting from -1 lets a face
        // that matches in neither respect, with score 0, still be taken.
        if (score > bestScore) {
            best = &table;
            bestScore = score;
        }
    }
    if (best == nullptr) {
        Refuse("no face of " + std::string(family) + " is shipped");
    }
    return *best;
}

// Expects well-formed UTF-8, since it does not check the bytes. The result has one element per
// character, which the table searches and the kerning pairs rely on.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift keeps the lead byte's payload bits. For "é", C3 A9, the length is 2 and the
        // mask 1F, which leaves 3; the next byte adds 29, giving E9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // The second condition keeps a sequence cut off at the end of the text from being read
        // past it.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out += c;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

int AdvanceOf(const FontTable& face, char32_t c) {
    const auto found =
        std::lower_bound(face.advances.begin(), face.advances.end(), c,
                         [](const FontAdvance& entry, char32_t key) { return entry.character < key; });
    // lower_bound gives the first entry not below c, which may be a different character, so the
    // hit has to be compared.
    if (found == face.advances.end() || found->character != c) {
        Refuse("the page's " + std::string(face.family) + " has no character U+" + std::to_string(c));
    }
    return found->advance;
}

// A pair without an entry is the ordinary case and counts as 0, unlike a missing character, which
// ends the program.
int KerningOf(const FontTable& face, char32_t first, char32_t second) {
    const auto found =
        std::lower_bound(face.kerning.begin(), face.kerning.end(), std::pair{first, second},
                         [](const FontKerning& entry, const std::pair<char32_t, char32_t>& key) {
                             return std::pair{entry.first, entry.second} < key;
                         });
    return found != face.kerning.end() && found->first == first && found->second == second ? found->advance
                                                                                           : 0;
}

// In font units: the characters' advances and the kerning between each two of them.
long long UnitsOf(const FontTable& face, std::u32string_view line) {
    long long units = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        units += AdvanceOf(face, line[i]);
        if (i + 1 < line.size()) {
            units += KerningOf(face, line[i], line[i + 1]);
        }
    }
    return units;
}

// pixels is a double, so the division keeps its fraction: at 2048 units to the em, 1024 units at
// 13 pixels are 6.5.
double Scaled(const FontTable& face, long long units, double pixels) {
    return static_cast<double>(units) * pixels / face.unitsPerEm;
}

// The three parts are rounded before they are added, which can differ from rounding the sum: 10.4,
// 2.4 and 0.4 give 12, while their sum of 13.2 would give 13.
int LineHeight(const FontTable& face, double pixels) {
    const auto rounded = [&](int units) {
        return static_cast<int>(std::lround(Scaled(face, units, pixels)));
    };
    return rounded(face.ascent) + rounded(face.descent) + rounded(face.lineGap);
}

double WidthOf(const FontTable& face, double pixels, std::u32string_view line) {
    while (!line.empty() && line.back() == U' ') {
        line.remove_suffix(1); // blanks that end a line hang past it
    }
    return Scaled(face, UnitsOf(face, line), pixels);
}

// The lines of text as laid out within width pixels (0: no wrapping): how many there are and the
// widest one's width.
std::pair<int, double> Lines(const FontTable& face, double pixels, std::u32string_view text, int width) {
    int count = 0;
    double widest = 0;
    const auto add = [&](std::u32string_view line) {
        widest = std::max(widest, WidthOf(face, pixels, line));
        ++count;
    };
    for (std::u32string_view rest = text;;) {
        const std::size_t newline = rest.find(U'\n');
        const std::u32string_view paragraph = rest.substr(0, newline);
        // A line may end after each run of blanks. Each takes as many words as fit, and a word too
        // long for a line stands on one of its own.
        std::vector<std::size_t> ends;
        // Collects the places where a line may end, each just after a run of blanks. For "ab  cd"
        // they are 4 and 6, the latter being the paragraph's end, added below. With width 0 the
        // end is the sole entry, so the paragraph stays one line.
        for (std::size_t i = 0; i < paragraph.size(); ++i) {
            if (width > 0 && paragraph[i] == U' ' &&
                (i + 1 == paragraph.size() || paragraph[i + 1] != U' ')) {
                ends.push_back(i + 1);
            }
        }
        if (ends.empty() || ends.back() != paragraph.size()) {
            ends.push_back(paragraph.size());
        }
        std::size_t start = 0;
        // The body runs at least once, so an empty paragraph still counts as a line: empty text
        // has one line, and "a" followed by a line break has two.
        do {
            std::size_t end = start;
            for (const std::size_t candidate : ends) {
                if (candidate <= start) {
                    continue;
                }
                // The first candidate after start is taken unmeasured. This gives a word that is
                // too long its own line, and makes each pass move start forward, without which the
                // loop would not end.
                if (end != start &&
                    WidthOf(face, pixels, paragraph.substr(start, candidate - start)) > width) {
                    break;
                }
                end = candidate;
            }
            add(paragraph.substr(start, end - start));
            start = end;
        } while (start < paragraph.size());
        if (newline == std::u32string_view::npos) {
            break;
        }
        // After a line break that ends the text, rest is empty but the loop runs once more and
        // counts the last, empty line.
        rest = rest.substr(newline + 1);
    }
    return {count, widest};
}

} // namespace

std::string_view PageFontFamily(std::string_view designFace) {
    return Family(designFace).cssFamily;
}

std::string_view PageFontFile(std::string_view designFace, int flags) {
    return Face(designFace, flags).file;
}

PixelSize MeasureFromTables(std::string_view designFace, double pixels, int flags, std::string_view text,
                            int wrapWidth) {
    const FontTable& face = Face(designFace, flags);
    const auto [count, widest] = Lines(face, pixels, Decode(text), wrapWidth);
    // Wrapped text reports the width it was given, even if its lines are narrower or one long word
    // is wider. Unwrapped text is rounded up, so that the box is not narrower than its widest
    // line.
    const int width = wrapWidth > 0 ? wrapWidth : static_cast<int>(std::ceil(widest));
    return {width, count * LineHeight(face, pixels)};
}

// Gives one entry per character, not per byte, so "é" yields a single advance. Kerning is left
// out, so the sum can differ from the width that MeasureFromTables finds, and a line break is
// looked up like any other character.
std::vector<double> AdvancesFromTables(std::string_view designFace, double pixels, int flags,
                                       std::string_view text) {
    const FontTable& face = Face(designFace, flags);
    std::vector<double> advances;
    for (const char32_t c : Decode(text)) {
        advances.push_back(Scaled(face, AdvanceOf(face, c), pixels));
    }
    return advances;
}
