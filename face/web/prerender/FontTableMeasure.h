// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "forms/Layout.h"

// Text measured from the tables of the fonts the page ships (PageFontTables.inc, which FontTables.py
// writes from the WOFF2 files), as a browser lays it out with them: each character's advance and the
// kerning of each pair, in font units scaled to the size without rounding; an extent's width rounded
// up to a whole pixel; a line as high as the font's ascent, descent and line gap, each rounded to a
// whole pixel; wrapped text broken after blanks and at line breaks, in a box as wide as the width it
// was wrapped at. What the page measures at run time (site/face/measure.js) gives the same.

struct FontAdvance {
    char32_t character;
    int advance;
};

struct FontKerning {
    char32_t first;
    char32_t second;
    int advance;
};

struct FontTable {
    std::string_view file; // its name in the page's fonts/ folder
    std::string_view family;
    bool bold;
    bool italic;
    int unitsPerEm;
    int ascent;
    int descent;
    int lineGap;
    std::span<const FontAdvance> advances; // by character
    std::span<const FontKerning> kerning;  // by first, then second character
};

// The family the page draws a design's font face in, as its style names it (site/face/look.js).
std::string_view PageFontFamily(std::string_view designFace);

// The file of the face the page draws a design's font in.
std::string_view PageFontFile(std::string_view designFace, int flags);

// As tavolin_page_measure and tavolin_page_advances answer (face/web/Page.h). A face the page does
// not ship, or a character its font lacks, ends the program with a message: the build cannot know
// what a browser would draw instead.
PixelSize MeasureFromTables(std::string_view designFace, double pixels, int flags, std::string_view text,
                            int wrapWidth);
std::vector<double> AdvancesFromTables(std::string_view designFace, double pixels, int flags,
                                       std::string_view text);
