#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the NSIS include of the setup program's languages to standard output: one MUI_LANGUAGE
for English and each catalogue of po/LINGUAS, and a LangString in each of them for every text of
po/installer.txt. The placeholder {N} of a text becomes ${TEXT_N}, which tavolin.nsi defines.

Usage: packaging/windows/nsis-languages.py > languages.nsh
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent.parent / "po"))
import catalogue  # noqa: E402

# Catalogue code: NSIS language name. English comes first, so that it is the one used when the
# system's language is none of these.
NSIS_LANGUAGES = {
    "de": "German",
    "el": "Greek",
    "es": "Spanish",
    "fr": "French",
    "it": "Italian",
    "nl": "Dutch",
    "pl": "Polish",
    "pt_BR": "PortugueseBR",
    "tr": "Turkish",
    "uk": "Ukrainian",
}

# The name tavolin.nsi uses for each text of po/installer.txt.
NAMES = {
    "{1} is running. End it, then choose Retry.": "PROGRAM_RUNNING",
    "{1} is not installed, so nothing was removed.": "NOT_INSTALLED",
    "{1} is installed in {2}, not in {3}. Nothing was removed; use the uninstaller in {2}.": "OTHER_FOLDER",
    "Learn the binary number system with 32 lamps": "SHORTCUT_DESCRIPTION",
    "{1} could not be installed: the folder {3} could not be made.": "FOLDER_FAILED",
    "{1} could not be installed: its files could not be copied into {3}.": "COPY_FAILED",
    "{1} could not be installed: its Start menu shortcut could not be made.": "SHORTCUT_FAILED",
    "{1} could not be installed: its uninstall entry could not be written.": "ENTRY_FAILED",
    "{1} could not be installed: {3} cannot be its folder. Give the full path of a folder, such as {2}, on a drive "
    "that exists and with no file in its way.": "FOLDER_UNUSABLE",
    "{1} cannot be installed in {3}: Windows starts no program from a folder of more than {4} characters. "
    "Choose a shorter one.": "FOLDER_TOO_LONG",
}


def nsis_string(text):
    text = text.replace("$", "$$").replace('"', '$\\"').replace("\r", "$\\r").replace("\n", "$\\n")
    text = text.replace("\t", "$\\t")
    return '"' + re.sub(r"\{(\d+)\}", r"${TEXT_\1}", text) + '"'


def main():
    messages = [entry.msgid for entry in catalogue.installer_entries()]
    unnamed = [message for message in messages if message not in NAMES]
    if unnamed:
        sys.exit(f"{__file__}: no LangString name for {unnamed!r}: add it to NAMES")
    translations = {}
    for code in catalogue.languages():
        if code not in NSIS_LANGUAGES:
            sys.exit(f"{__file__}: no NSIS language for the catalogue {code}: add it to NSIS_LANGUAGES")
        _, entries = catalogue.read_po(catalogue.ROOT / "po" / f"{code}.po")
        found = {entry.msgid: entry.msgstr for entry in entries if entry.context is None and not entry.fuzzy}
        missing = [message for message in messages if not found.get(message)]
        if missing:
            sys.exit(f"po/{code}.po: no translation of {missing!r}")
        translations[NSIS_LANGUAGES[code]] = found

    lines = ["; Made by packaging/windows/nsis-languages.py from po/installer.txt and po/*.po.",
             '!insertmacro MUI_LANGUAGE "English"']
    lines += [f'!insertmacro MUI_LANGUAGE "{language}"' for language in translations]
    for message in messages:
        name = NAMES[message]
        lines.append(f"LangString {name} ${{LANG_ENGLISH}} {nsis_string(message)}")
        lines += [f"LangString {name} ${{LANG_{language.upper()}}} {nsis_string(found[message])}"
                  for language, found in translations.items()]
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
