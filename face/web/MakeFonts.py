#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the page's fonts: the Liberation faces (SIL Open Font License) that stand in for the
designs' fonts, as WOFF2 and cut down to the characters that the catalogues, the designs' English
and the maker's texts use, so that the page loads little.
Usage: MakeFonts.py FONT_FOLDER OUT_FOLDER TEXT_FILE...  (the texts' files: the catalogues, the
maker's header)"""
import pathlib
import sys

from fontTools import subset

FACES = [
    "LiberationSans-Regular", "LiberationSans-Bold", "LiberationSans-BoldItalic",
    "LiberationSerif-Bold", "LiberationSerif-BoldItalic",
]


def main():
    fonts, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for name in sys.argv[3:]:
        characters |= set(pathlib.Path(name).read_text(encoding="utf-8"))
    text = "".join(sorted(c for c in characters if c.isprintable()))
    out.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    for face in FACES:
        font = subset.load_font(str(fonts / f"{face}.ttf"), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, str(out / f"{face}.woff2"), options)
    return 0


if __name__ == "__main__":
    sys.exit(main())
