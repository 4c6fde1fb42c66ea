#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The translation catalogues' tool; po/update.sh and .ci/checks/translations.sh run it.

  catalogue.py [--po DIR] COMMAND   reads the catalogues in DIR, po/ when not given

  catalogue.py template PROGRAM_PO   the template: the program's messages (what po/ListTexts.cpp
                                     prints), then the desktop entry's, the AppStream file's and the
                                     Windows setup program's (po/installer.txt)
  catalogue.py pseudo                the pseudo-language qps from the template
  catalogue.py table                 forms/Catalogues.inc: the program's messages of the template
                                     with each catalogue's translations, as the program has them built in;
                                     the page's program leaves out those marked for the desktop only
  catalogue.py check                 each catalogue of po/LINGUAS against the template: complete, no
                                     fuzzy entry, placeholders and the & of a shortcut kept, keywords
                                     kept as a list

Each prints to standard output; check prints what is wrong and ends with status 1 if anything is.
Standard library only."""
import math
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
PO = ROOT / "po"
PSEUDO = "qps"
PLACEHOLDER = re.compile(r"\{[0-9]+\}")
# Messages whose every reference lies here are not the program's own: they are not built in.
OUTSIDE_PROGRAM = ("packaging/", "po/")
# The note po/ListTexts.cpp gives the messages only the desktop program shows: the page's program
# leaves them out of its table and face/web/MakeFonts.py out of its fonts.
DESKTOP_ONLY = "Desktop program only: the web page does not show it."

HEADER_FIELDS = [
    ("Project-Id-Version", "tavolin"),
    ("Report-Msgid-Bugs-To", ""),
    ("POT-Creation-Date", ""),
    ("PO-Revision-Date", "YEAR-MO-DA HO:MI+ZONE"),
    ("Last-Translator", "FULL NAME <EMAIL@ADDRESS>"),
    ("Language-Team", "LANGUAGE <LL@li.org>"),
    ("Language", ""),
    ("MIME-Version", "1.0"),
    ("Content-Type", "text/plain; charset=UTF-8"),
    ("Content-Transfer-Encoding", "8bit"),
]


class Entry:
    def __init__(self, msgid="", context=None):
        self.context = context
        self.msgid = msgid
        self.msgstr = ""
        self.translator = []  # "# " lines
        self.extracted = []  # "#." lines
        self.references = []  # "#:" items
        self.flags = []  # "#," items
        self.obsolete = False

    @property
    def key(self):
        return (self.context, self.msgid)

    @property
    def fuzzy(self):
        return "fuzzy" in self.flags

    def in_program(self):
        return any(not ref.startswith(OUTSIDE_PROGRAM) for ref in self.references)

    def name(self):
        text = self.msgid if len(self.msgid) < 60 else self.msgid[:57] + "..."
        return repr(text) + (f" ({self.context})" if self.context else "")


def unquote(text):
    body = text.strip()
    if not (body.startswith('"') and body.endswith('"')):
        raise ValueError(f"not a quoted string: {text!r}")
    escapes = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\"}
    out = []
    i = 1
    while i < len(body) - 1:
        c = body[i]
        if c == "\\":
            i += 1
            out.append(escapes[body[i]])
        else:
            out.append(c)
        i += 1
    return "".join(out)


def read_po(path):
    """The header entry and the other entries of a PO file, obsolete ones left out."""
    entries = []
    entry = Entry()
    field = None
    started = False

    def finish():
        nonlocal entry, field, started
        if started and not entry.obsolete:
            entries.append(entry)
        entry, field, started = Entry(), None, False

    for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        try:
            if not line.strip():
                if field is not None:
                    finish()
                continue
            if line.startswith("#~"):
                entry.obsolete = True
                started = True
                continue
            if field is not None and line.startswith(("#", "msgctxt", "msgid")) and field == "msgstr":
                finish()
            if line.startswith("#."):
                entry.extracted.append(line[2:].strip())
            elif line.startswith("#:"):
                entry.references += line[2:].split()
            elif line.startswith("#,"):
                entry.flags += [f.strip() for f in line[2:].split(",") if f.strip()]
            elif line.startswith("#|"):
                pass
            elif line.startswith("#"):
                entry.translator.append(line[1:].strip() if len(line) > 1 else "")
            elif line.startswith("msgctxt "):
                entry.context, field = unquote(line[8:]), "msgctxt"
            elif line.startswith("msgid "):
                entry.msgid, field = unquote(line[6:]), "msgid"
            elif line.startswith("msgstr "):
                entry.msgstr, field = unquote(line[7:]), "msgstr"
            elif line.startswith('"'):
                if field == "msgctxt":
                    entry.context += unquote(line)
                elif field == "msgid":
                    entry.msgid += unquote(line)
                elif field == "msgstr":
                    entry.msgstr += unquote(line)
                else:
                    raise ValueError("a string outside an entry")
            else:
                raise ValueError("a line of no known kind")
            started = True
        except (ValueError, KeyError, IndexError) as error:
            raise SystemExit(f"{path}:{number}: {error}") from None
    finish()
    header = entries.pop(0) if entries and entries[0].msgid == "" and entries[0].context is None else None
    return header, entries


def quote(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t").replace("\r", "\\r")
    lines = escaped.split("\n")
    pieces = [line + "\\n" for line in lines[:-1]] + ([lines[-1]] if lines[-1] else [])
    if len(pieces) <= 1:
        return '"' + (pieces[0] if pieces else "") + '"'
    return '""\n' + "\n".join(f'"{p}"' for p in pieces)


def format_entry(entry):
    lines = [f"# {t}".rstrip() for t in entry.translator]
    lines += [f"#. {t}" for t in entry.extracted]
    if entry.references:
        lines.append("#: " + " ".join(entry.references))
    if entry.flags:
        lines.append("#, " + ", ".join(entry.flags))
    if entry.context is not None:
        lines.append("msgctxt " + quote(entry.context))
    lines.append("msgid " + quote(entry.msgid))
    lines.append("msgstr " + quote(entry.msgstr))
    return "\n".join(lines) + "\n"


def format_po(header_comments, header_fields, entries):
    header = Entry()
    header.translator = header_comments
    header.msgstr = "".join(f"{name}: {value}\n" for name, value in header_fields)
    return "\n".join(format_entry(e) for e in [header] + entries)


def languages():
    return [line.strip() for line in (ROOT / "po" / "LINGUAS").read_text(encoding="utf-8").splitlines()
            if line.strip() and not line.startswith("#")]


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


# --- template ----------------------------------------------------------------------------------

def project_description():
    match = re.search(r'DESCRIPTION\s+"([^"]*)"', (ROOT / "CMakeLists.txt").read_text(encoding="utf-8"))
    return match.group(1)


def packaging_entry(msgid, reference, note):
    entry = Entry(msgid)
    entry.extracted = [note]
    entry.references = [reference]
    if placeholders(msgid):
        entry.flags = ["python-brace-format"]
    return entry


def desktop_entries():
    reference = "packaging/tavolin.desktop.in"
    notes = {
        "Name": "The program's name in the desktop's menus: keep it as it is.",
        "GenericName": "What kind of program it is, shown with its name in the desktop's menus.",
        "Comment": "One line about the program: a tool tip in the desktop's menus, the summary in "
                   "software centres and the description of the Windows shortcut.",
        "Keywords": "Words the desktop's search finds the program by: separated by semicolons, with one "
                    "at the end. English words may stay among them.",
    }
    entries = []
    for line in (ROOT / reference).read_text(encoding="utf-8").splitlines():
        key, _, value = line.partition("=")
        if key in notes:
            value = value.replace("@TAVOLIN_SUMMARY@", project_description())
            entries.append(packaging_entry(value, reference, notes[key]))
    return entries


def metainfo_entries():
    reference = "packaging/tavolin.metainfo.xml.in"
    text = (ROOT / reference).read_text(encoding="utf-8").replace("@TAVOLIN_SUMMARY@", project_description())
    root = ET.fromstring(text)
    notes = {
        "name": "The program's name in software centres: keep it as it is.",
        "summary": "One line about the program in software centres.",
        "p": "A paragraph of the program's description in software centres.",
        "li": "A point of a list in the program's description in software centres.",
        "caption": "The caption of the program's screenshot in software centres.",
    }
    entries = []
    for element in root.iter():
        if element.tag in notes:
            # As AppStream's translation rules read it: white space run together.
            value = " ".join("".join(element.itertext()).split())
            entries.append(packaging_entry(value, reference, notes[element.tag]))
    return entries


def installer_entries():
    """po/installer.txt: one message a line; "#." lines before it are notes for translators."""
    entries = []
    notes = []
    for line in (ROOT / "po" / "installer.txt").read_text(encoding="utf-8").splitlines():
        if line.startswith("#."):
            notes.append(line[2:].strip())
        elif line.startswith("#") or not line.strip():
            continue
        else:
            entry = packaging_entry(line, "packaging/windows/tavolin.nsi", "")
            entry.extracted = notes or ["A text of the Windows setup program."]
            entries.append(entry)
            notes = []
    return entries


def template(program_po):
    _, program = read_po(program_po)
    merged = {}
    for entry in program + desktop_entries() + metainfo_entries() + installer_entries():
        known = merged.get(entry.key)
        if known is None:
            merged[entry.key] = entry
            continue
        known.extracted += [n for n in entry.extracted if n not in known.extracted]
        known.references += [r for r in entry.references if r not in known.references]
        known.flags += [f for f in entry.flags if f not in known.flags]
    comments = ["The messages of Tavolin, for its translators: see po/README.md.",
                "SPDX-License-Identifier: MIT", ""]
    fields = [f for f in HEADER_FIELDS if f[0] != "POT-Creation-Date"]
    return format_po(comments, fields, list(merged.values()))


# --- pseudo-language ---------------------------------------------------------------------------

# Letters with accents that Windows-1252 has too, so that every face can show them.
ACCENTS = str.maketrans("acdeinousyzACEINOUSYZ", "áçðéíñöüšýžÅÇÉÎÑÖÜŠÝŽ")


def pseudo_text(text):
    """The text 40 % longer, with accents and in brackets; placeholders, the letter after an & and
    line breaks as they are."""
    if text.endswith(";") and " " not in text:  # a list of keywords
        return "".join(pseudo_text(word) + ";" for word in text[:-1].split(";"))
    lines = text.split("\n")
    out = []
    for line in lines:
        if not line:
            out.append(line)
            continue
        pieces = []
        i = 0
        while i < len(line):
            placeholder = PLACEHOLDER.match(line, i)
            if placeholder:
                pieces.append(placeholder.group())
                i = placeholder.end()
            elif line[i] == "&" and i + 1 < len(line):
                pieces.append(line[i:i + 2])
                i += 2
            else:
                pieces.append(line[i].translate(ACCENTS))
                i += 1
        padding = math.ceil(len(line) * 0.4)
        blank = padding > 1 and not line.endswith(" ")
        out.append("[" + "".join(pieces) + (" " if blank else "") + "~" * (padding - blank) + "]")
    return "\n".join(out)


def pseudo():
    header, entries = read_po(PO / "tavolin.pot")
    for entry in entries:
        entry.msgstr = pseudo_text(entry.msgid)
    comments = ["The pseudo-language: every text longer, with accents and in brackets, to find texts",
                "that a window cuts off. Made from tavolin.pot by po/update.sh; do not edit.",
                "SPDX-License-Identifier: MIT", ""]
    fields = [(name, {"Language": PSEUDO, "PO-Revision-Date": "2026-01-01 00:00+0000",
                      "Last-Translator": "po/catalogue.py", "Language-Team": "none"}.get(name, value))
              for name, value in HEADER_FIELDS if name != "POT-Creation-Date"]
    fields.append(("Plural-Forms", "nplurals=2; plural=(n != 1);"))
    return format_po(comments, fields, entries)


# --- the built-in table ------------------------------------------------------------------------

def cpp_string(text):
    out = ['"']
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif c == "\r":
            out.append("\\r")
        elif c == "\t":
            out.append("\\t")
        elif c == "\x04":
            out.append("\\004")
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


def desktop_only(entry):
    """Whether only the desktop program shows the message: po/ListTexts.cpp marks it so."""
    return DESKTOP_ONLY in entry.extracted


def table():
    _, template_entries = read_po(PO / "tavolin.pot")
    program = [e for e in template_entries if e.in_program()]

    def key(entry):
        return entry.msgid if entry.context is None else entry.context + "\x04" + entry.msgid

    program.sort(key=lambda e: key(e).encode("utf-8"))
    codes = languages() + [PSEUDO]
    catalogues = {}
    for code in codes:
        _, entries = read_po(PO / f"{code}.po")
        catalogues[code] = {e.key: e.msgstr for e in entries if not e.fuzzy}

    def arrays(prefix, part):
        lines = [f"constexpr std::array<std::string_view, {len(part)}> {prefix}Keys{{",
                 *[f"    {cpp_string(key(e))}," for e in part],
                 "};",
                 f"constexpr std::array<std::string_view, {len(codes) * len(part)}> {prefix}Texts{{"]
        for code in codes:
            lines.append(f"    // {code}")
            lines += [f"    {cpp_string(catalogues[code].get(e.key, ''))}," for e in part]
        return lines + ["};"]

    shared = [e for e in program if not desktop_only(e)]
    desktop = [e for e in program if desktop_only(e)]
    # The texts are written as the catalogues have them, quotes escaped: no raw literals wanted here.
    lines = ["// Generated by po/catalogue.py from po/*.po (run po/update.sh): edit the catalogues, not this file.",
             "// NOLINTBEGIN(modernize-raw-string-literal)",
             f"constexpr std::array<std::string_view, {len(codes)}> CatalogueCodes{{",
             *[f"    {cpp_string(c)}," for c in codes],
             "};",
             *arrays("Catalogue", shared),
             "// The texts that only the desktop program shows (its command line's, its window system's and",
             "// its toolkit's own parts around the windows), which the page's program leaves out.",
             "#ifndef __EMSCRIPTEN__",
             *arrays("Desktop", desktop),
             "#else",
             "constexpr std::array<std::string_view, 0> DesktopKeys{};",
             "constexpr std::array<std::string_view, 0> DesktopTexts{};",
             "#endif",
             "// NOLINTEND(modernize-raw-string-literal)"]
    return "\n".join(lines) + "\n"


# --- check -------------------------------------------------------------------------------------

def check():
    _, template_entries = read_po(PO / "tavolin.pot")
    wanted = {e.key: e for e in template_entries}
    problems = []
    for code in languages() + [PSEUDO]:
        path = f"po/{code}.po"
        header, entries = read_po(PO / f"{code}.po")
        if header is None or f"Language: {code}\n" not in header.msgstr:
            problems.append(f"{path}: the header does not name the language {code}")
        have = {e.key: e for e in entries}
        for key, source in wanted.items():
            entry = have.get(key)
            if entry is None:
                problems.append(f"{path}: {source.name()} is missing: run po/update.sh")
            elif entry.fuzzy:
                problems.append(f"{path}: {source.name()} is marked fuzzy: check it, then remove the mark")
            elif not entry.msgstr:
                problems.append(f"{path}: {source.name()} is not translated")
            else:
                problems += [f"{path}: {source.name()}: {p}" for p in differences(source.msgid, entry.msgstr)]
        problems += [f"{path}: {e.name()} is not in the template: run po/update.sh"
                     for key, e in have.items() if key not in wanted]
    for line in problems:
        print(line)
    print(f"catalogues: {len(languages())} languages and {PSEUDO} checked against {len(wanted)} messages, "
          f"{len(problems)} problems")
    return 1 if problems else 0


def differences(msgid, msgstr):
    """What a translation must keep of its message."""
    found = []
    if placeholders(msgid) != placeholders(msgstr):
        found.append(f"placeholders {placeholders(msgid)} became {placeholders(msgstr)}")
    if msgid.count("&") == 1 and msgstr.count("&") != 1:
        found.append("keep exactly one & before the shortcut's letter")
    if msgid.endswith(";") and " " not in msgid:
        words = msgstr.split(";")
        if not msgstr.endswith(";") or any(not w.strip() for w in words[:-1]):
            found.append("keywords: words separated by semicolons, with one at the end")
    if msgid.endswith("\n") != msgstr.endswith("\n"):
        found.append("end with a line break exactly when the message does")
    if "  " in msgstr and "  " not in msgid:
        found.append("a double blank")
    return found


def main(argv):
    global PO
    if len(argv) >= 3 and argv[1] == "--po":
        PO = pathlib.Path(argv[2])
        argv = argv[:1] + argv[3:]
    commands = {"template": lambda: template(argv[2]), "pseudo": pseudo, "table": table}
    if len(argv) >= 2 and argv[1] == "check":
        return check()
    if len(argv) < 2 or argv[1] not in commands or (argv[1] == "template") != (len(argv) == 3):
        print(__doc__, file=sys.stderr)
        return 2
    sys.stdout.write(commands[argv[1]]())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
