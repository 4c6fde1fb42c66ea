#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the page's fonts: the Liberation faces (SIL Open Font License) that stand in for the
designs' fonts, as WOFF2 and cut down to the characters of the texts the page can show, so that it
loads little: the messages of the catalogues that the program has built in, English and translated,
but those only the desktop program shows, and the maker's texts.
Usage: MakeFonts.py FONT_FOLDER OUT_FOLDER TEXT_FILE...  (the texts' files: the catalogues, *.po,
and the maker's header, read whole)"""
import pathlib
import sys

from fontTools import subset

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent.parent / "po"))
import catalogue  # noqa: E402  (po/catalogue.py, which reads the catalogues as the table is made)


def page_texts(path):
    """The texts of a file that the page may show."""
    if path.suffix != ".po":
        return path.read_text(encoding="utf-8")
    _, entries = catalogue.read_po(path)
    return "".join(e.msgid + e.msgstr for e in entries
                   if e.msgid and e.in_program() and not catalogue.desktop_only(e))

FACES = [
    "LiberationSans-Regular", "LiberationSans-Bold", "LiberationSans-BoldItalic",
    "LiberationSerif-Bold", "LiberationSerif-BoldItalic",
]


def main():
    fonts, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for name in sys.argv[3:]:
        characters |= set(page_texts(pathlib.Path(name)))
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
