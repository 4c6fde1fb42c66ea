#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the page's fonts' measures as a C++ table (PageFontTables.inc) for the tool that lays out
the page's first screen at build time (prerender/): each WOFF2 face's file, family, weight and style, its
units to the em, the ascent, descent and line gap a browser takes its line height from, the advance
of each character it has and the kerning of each pair of characters, all in font units.
Usage: FontTables.py OUT_FILE WOFF2_FILE..."""
import pathlib
import sys

from fontTools.ttLib import TTFont


def kerning(font, glyph_characters):
    """The pairs of the 'kern' feature's lookups: (first, second, advance) of characters. The page's
    faces have one-glyph pair adjustments of the first glyph's advance only; anything else is refused."""
    pairs = {}
    if "GPOS" not in font:
        return pairs
    table = font["GPOS"].table
    lookups = set()
    for record in table.FeatureList.FeatureRecord:
        if record.FeatureTag == "kern":
            lookups.update(record.Feature.LookupListIndex)
    for index in sorted(lookups):
        lookup = table.LookupList.Lookup[index]
        for subtable in lookup.SubTable:
            if lookup.LookupType != 2 or subtable.ValueFormat2 != 0 or subtable.ValueFormat1 & ~0x4:
                raise SystemExit(f"{index}: only kerning of the first glyph's advance is understood")
            if subtable.Format == 1:
                for first, pair_set in zip(subtable.Coverage.glyphs, subtable.PairSet):
                    for record in pair_set.PairValueRecord:
                        add(pairs, glyph_characters, first, record.SecondGlyph, record.Value1)
            else:
                classes1 = subtable.ClassDef1.classDefs
                classes2 = subtable.ClassDef2.classDefs
                for first in subtable.Coverage.glyphs:
                    row = subtable.Class1Record[classes1.get(first, 0)]
                    for second in glyph_characters:
                        add(pairs, glyph_characters, first, second, row.Class2Record[classes2.get(second, 0)].Value1)
    return pairs


def add(pairs, glyph_characters, first, second, value):
    advance = getattr(value, "XAdvance", 0) if value is not None else 0
    if not advance:
        return
    for a in glyph_characters.get(first, ()):
        for b in glyph_characters.get(second, ()):
            # The first subtable that holds a pair is the one a shaper applies.
            pairs.setdefault((a, b), advance)


def main():
    out = pathlib.Path(sys.argv[1])
    lines = ["// Made by face/web/FontTables.py from the page's fonts at build time."]
    faces = []
    for number, name in enumerate(sys.argv[2:]):
        font = TTFont(name)
        characters = font.getBestCmap()
        glyph_characters = {}
        for character, glyph in characters.items():
            glyph_characters.setdefault(glyph, []).append(character)
        metrics = font["hmtx"].metrics
        advances = ", ".join(f"{{{c}, {metrics[g][0]}}}" for c, g in sorted(characters.items()))
        pairs = kerning(font, glyph_characters)
        kerns = ", ".join(f"{{{a}, {b}, {v}}}" for (a, b), v in sorted(pairs.items()))
        lines.append(f"constexpr FontAdvance Advances{number}[] = {{{advances}}};")
        lines.append(f"constexpr FontKerning Kerning{number}[] = {{{kerns}}};" if pairs else
                     f"constexpr std::array<FontKerning, 0> Kerning{number}{{}};")
        family = font["name"].getDebugName(1)
        style = font["OS/2"].fsSelection
        hhea = font["hhea"]
        faces.append(f'{{"{pathlib.Path(name).name}", "{family}", {str(bool(style & 0x20)).lower()}, '
                     f'{str(bool(style & 0x1)).lower()}, '
                     f'{font["head"].unitsPerEm}, {hhea.ascent}, {-hhea.descent}, {hhea.lineGap}, '
                     f'Advances{number}, Kerning{number}}}')
    lines.append("const std::array<FontTable, %d> PageFontTables{{%s}};" % (len(faces), ",\n".join(faces)))
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
