// SPDX-License-Identifier: MIT
// Prints the program's part of the catalogue template (po/tavolin.pot) in PO syntax: every message
// the windows, the board and the command line look up, in the order they are first looked up, with
// the source file it is written in, where each shows and the notes translators need. It builds every design
// and asks every helper while watching the look-ups, then walks each design's texts: a text that came from no
// message and is not one of the texts that stay as they are (numbers, readouts, the maker's texts, addresses,
// the program's name) is reported, and the program ends with status 1. po/update.sh runs it.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/Readout.h"
#include "forms/Diagnostics.h"
#include "forms/Forms.h"
#include "forms/Language.h"
#include "forms/MakerInfo.h"
#include "forms/ToolkitTexts.h"
#include "forms/designs/Parts.h"
#include "info/SysInfoLauncher.h"
#include "platform/FileProblem.h"

namespace {

// Where a group of texts shows: in every face, or only in the desktop program's (Linux, Windows).
enum class Shown { Everywhere, OnTheDesktop };

// The note that marks a text the page never shows; po/catalogue.py leaves such texts out of the
// page's table and face/web/MakeFonts.py out of its fonts.
constexpr std::string_view DesktopOnlyNote = "Desktop program only: the web page does not show it.";

// One message of the template, keyed by context and message together. Seen() creates entries and
// fills the first five fields by position, so their order here must match its push_back;
// PlaceText() adds the places later, once every look-up has been watched.
struct Entry {
    // Empty for a message looked up without a context; Print() then writes no msgctxt line.
    std::string context;
    std::string message;
    // The files that spell the message out, parted by blanks. It stays empty when none does, and
    // then main() ends before anything is printed.
    std::string reference;
    std::string lookedUpBy;   // what was being built when it was first looked up
    // Cleared for good by the first look-up that the page shares.
    bool desktopOnly = false; // looked up only where the page never shows it
    // Where it shows: "frmlights (tool tip)" with the controls there, in design order.
    std::vector<std::pair<std::string, std::vector<std::string>>> places;
};

// What translators need to know beyond where a text shows, by message.
const std::map<std::string_view, std::string_view>& Notes() {
    // Built once, on the first call. Keys and notes are views, not copies, so the characters
    // behind them must live as long as the program. A key has to equal the message to the last
    // blank and line break; one that equals no message looked up is reported by UnusedNotes() and
    // fails the run.
    static const std::map<std::string_view, std::string_view> notes = [] {
        std::map<std::string_view, std::string_view> all{
            {"Binary Numbers", "The frame window's caption, the program's title bar."},
            {"Start", "Menu: opens the board of lamps."},
            {"Help", "Menu: opens the help window."},
            {"About", "Menu: opens the window about the program."},
            {"Binary Number System", "The board window's caption."},
            {"Clear", "Button: switches every lamp off."},
            {"Binary Value :", "Caption left of the readout of the number in binary."},
            {"Decimal  Value:", "Caption left of the readout of the number in decimal."},
            {"Hexadecimal Value:", "Caption left of the readout of the number in hexadecimal."},
            {"Octal Value:", "Caption left of the readout of the number in octal."},
            {"Binary value", "What a screen reader says a readout is."},
            {"Decimal value", "What a screen reader says a readout is."},
            {"Hexadecimal value", "What a screen reader says a readout is."},
            {"Octal value", "What a screen reader says a readout is."},
            {"Version {1}", "{1}: the version number, such as 2.0 or 2.0.0."},
            {"4. This program was designed by {1}.",
             "{1}: the maker's name (a build setting, not translated)."},
            {"5. This program shows how the ON - OFF switches of a computer form Binary Numbers. It also "
             "shows "
             "the "
             "relationship between Binary Numbers, Decmial Numbers, Hexadecimal Numbers and Octal numbers.",
             "\"Decmial\" is a slip of the English text: it means decimal."},
            {"3. Other software is available at:  ",
             "The maker's web address follows this text on the same line."},
            {"About {1}", "The about window's caption. {1}: the program's name."},
            {"&System Info...", "Button: starts the system's information tool. & marks the letter that "
                                "presses the button with Alt: "
                                "keep exactly one & in the translation, before a letter of it."},
            {SwitchOnCaption,
             "The caption of a switch's button while the switch is on. The button is about three "
             "letters wide: use a short word or a usual abbreviation."},
            {SwitchOffCaption,
             "The caption of a switch's button while the switch is off. The button is about three "
             "letters wide: use a short word or a usual abbreviation."},
            {HexLimitMessage,
             "Shown in place of the hexadecimal readout when the number is too large for it."},
            {OctalLimitMessage, "Shown in place of the octal readout when the number is too large for it."},
            {"Switch {1}: 2^{2} = {3}", "Tool tip of a switch's lamp and button. {1}: the switch's number (1 "
                                        "to 32), {2}: its power of two, "
                                        "{3}: its weight, 2 to that power."},
            {"Switch {1}: 2 to the power {2} is {3}",
             "What a screen reader says of a switch's lamp and button: its weight in words, where a voice "
             "would "
             "read the tool tip's \"^\" and \"=\" out as signs. {1}: the switch's number (1 to 32), {2}: its "
             "power of two, {3}: its weight, 2 to that power."},
            {"Switch {1}, weight {2}, on", "What a screen reader says of a switch's button while it is on. "
                                           "{1}: the switch's number, {2}: its "
                                           "weight."},
            {"Switch {1}, weight {2}, off", "What a screen reader says of a switch's button while it is off. "
                                            "{1}: the switch's number, {2}: its "
                                            "weight."},
            {"Lamp {1}, lit", "What a screen reader says of a lamp that is lit. {1}: the lamp's number."},
            {"Lamp {1}, dark", "What a screen reader says of a lamp that is dark. {1}: the lamp's number."},
            {"Switch {1} on. Decimal value {2}",
             "What a screen reader says after the user turned a switch on. {1}: the switch's number, {2}: "
             "the "
             "number the board now shows, in decimal. Use the words of \"Decimal value\"."},
            {"Switch {1} off. Decimal value {2}", "What a screen reader says after the user turned a switch "
                                                  "off. {1}: the switch's number, {2}: the "
                                                  "number the board now shows, in decimal."},
            {"All switches off. Decimal value {1}", "What a screen reader says after the user pressed Clear. "
                                                    "{1}: the number the board now shows (0)."},
            {"Usage: {1} [--help] [--version]\n"
             "Shows a board of 32 lamps, one for each bit of a whole number, and the number they form\n"
             "in binary, decimal, hexadecimal and octal.\n"
             "\n"
             "  --help     show this text and end\n"
             "  --version  show the program's version and end\n",
             "What \"tavolin --help\" prints in a terminal. {1}: the program's file name. Keep the options "
             "as "
             "they "
             "are and their descriptions lined up under each other."},
            {"unexpected argument '{1}'",
             "Printed in a terminal when the program is started with an argument it does not know. {1}: that "
             "argument."},
            {"Unknown option '{1}'.",
             "Printed in a terminal when the program is started with an option it does not know. {1}: that "
             "option's name, without its dashes."},
            {"Missing value after '{1}'.", "Printed in a terminal when an option that needs a value (such as "
                                           "-display) comes last. {1}: the "
                                           "option as typed."},
            {"Unexpected value after '{1}'.",
             "Printed in a terminal when an option that takes no value is given one (--help=yes). {1}: the "
             "option as typed, without the value."},
            {"Try '{1} --help'.",
             "Printed in a terminal after any of the lines above. {1}: the program's file name."},
            {"{1} has ended.", "What the web page says once Exit in the menu has ended the program. {1}: the "
                               "program's name."},
            {"Start {1} again",
             "The link under that line, which starts the program in the page again. {1}: the "
             "program's name."},
            {"Jump", "What a screen reader calls the one action of a web link, the one that opens it: a "
                     "short verb, as "
                     "your language's screen readers name following a link."},
            {"Opens the address in the web browser",
             "What a screen reader says a web link does when activated."},
            {"Close",
             "The web page's close box of the help window, as a screen reader names it and its tool tip "
             "shows it: the button that closes the window, as the close box of a desktop window is named."},
            {SYSINFO_UNAVAILABLE,
             "Message box when the system's information tool cannot be found or started."},
            {"cannot open a window: the window system \"{1}\" could not be started",
             "Printed in a terminal after the program's name when it cannot open its window: the window "
             "system "
             "asked for cannot be started. {1}: its name, such as wayland (not translated)."},
            {"cannot open a window: no display is set",
             "Printed in a terminal after the program's name when it cannot open its window: no display (the "
             "screen the window system draws on, named by DISPLAY) is set."},
            {"cannot open a window: no display \"{1}\" could be reached",
             "Printed in a terminal after the program's name when it cannot open its window. {1}: the "
             "display's name, such as :0."},
            {R"(cannot open a window: no display "{1}" or "{2}" could be reached)",
             "As the line above, when neither of two displays could be reached. {1}, {2}: their names."},
            {"cannot open a window: the display \"{1}\" did not answer within {2} seconds",
             "Printed in a terminal after the program's name when a display takes the connection but does "
             "not "
             "answer. {1}: the display's name, {2}: the seconds waited (5)."},
            {"cannot write to the standard output",
             "Printed in a terminal after the program's name when what it was asked to print (its usage or "
             "version) could not be written, on a full disk or a closed pipe."},
            {"cannot write to the standard output: {1}",
             "As the line above, with the system's reason. {1}: that reason, as the system says it."},
            {"cannot read the lamp picture {1} ({2}); showing the built-in one",
             "Printed among the program's diagnostics after its name when a lamp picture file cannot be "
             "used. "
             "{1}: the file, {2}: why, one of the reasons below. Use the word for lamp of the board."},
        };
        // Why a lamp picture file cannot be used: the reason in the parentheses of that line.
        for (const std::string_view reason : FileProblems::All) {
            // The reasons share one note. emplace() leaves a key that is already there alone, so a
            // reason given its own note in the list above would keep it.
            all.emplace(reason,
                        "Why a lamp picture cannot be used, in the parentheses of the line \"cannot read the "
                        "lamp picture ...\". Its placeholders, where it has any, are numbers or a colour "
                        "mask in hexadecimal (0x1f).");
        }
        return all;
    }();
    return notes;
}

// Notes for the toolkit's texts (forms/ToolkitTexts.h), which may read as a message above does.
const std::map<std::string_view, std::string_view>& ToolkitNotes() {
    // A map of its own because "Close" is a key in both and means another thing here: a caption
    // button, not the page's close box. Print() chooses between the maps by the entry's context.
    // The & belongs to the key, so "&Close" and "Close" are two messages.
    static const std::map<std::string_view, std::string_view> notes{
        {"&Restore",
         "Control menu: gives the maximized or minimized window its own size again. & marks the "
         "letter that chooses the item: keep exactly one &, on a letter no other item of this menu "
         "uses."},
        {"&Move", "Control menu: moves the window with the arrow keys."},
        {"&Size", "Control menu: changes the window's size with the arrow keys."},
        {"Mi&nimize", "Control menu: shrinks the window to its caption at the bottom of the frame."},
        {"Ma&ximize", "Control menu: makes the window fill the frame."},
        {"Stay on &Top", "Control menu, an item with a check mark: keeps the window in front of the others."},
        {"&Close", "Control menu: closes the window."},
        {"Minimize", "Tool tip of the caption button that minimizes the window."},
        {"Maximize", "Tool tip of the caption button that maximizes the window."},
        {"Restore Down", "Tool tip of the button that gives a maximized window its own size again."},
        {"Restore", "Tool tip of the button that gives a minimized window its own size again."},
        {"Close", "Tool tip of the caption button that closes the window."},
        {"Menu", "Tool tip of the window's icon, which opens its control menu."},
        {"{1} - [{2}]",
         "The frame's caption while a child is maximized in it. {1}: the frame's caption, {2}: the "
         "child's. Most languages keep it as it is."},
        {"Scroll here", "Scrolls to where the scroll bar was clicked."},
        {"Top", "Scrolls to the top."},
        {"Bottom", "Scrolls to the bottom."},
        {"Page up", "Scrolls up by one page."},
        {"Page down", "Scrolls down by one page."},
        {"Scroll up", "Scrolls up by one step."},
        {"Scroll down", "Scrolls down by one step."},
        {"Left edge", "Scrolls to the left edge (a scroll bar along the bottom)."},
        {"Right edge", "Scrolls to the right edge."},
        {"Page left", "Scrolls left by one page."},
        {"Page right", "Scrolls right by one page."},
        {"Scroll left", "Scrolls left by one step."},
        {"Scroll right", "Scrolls right by one step."},
        {"Ctrl", "The Control key."},
        {"Press", "The name of the action that presses a button or chooses a menu item."},
        {"Toggle", "The name of the action that turns a switch's button on or off."},
        {"SetFocus", "The name of the action that moves the keyboard's focus to a control."},
        {"ShowMenu", "The name of the action that opens a menu."},
    };
    return notes;
}

// Asks the table of toolkit texts itself, so a context that a new row brings in gets
// ToolkitNotes() without a second list to keep in step.
bool IsToolkitContext(std::string_view context) {
    return std::any_of(ToolkitTexts.begin(), ToolkitTexts.end(),
                       [context](const ToolkitText& text) { return ContextOf(text.part) == context; });
}

// Notes by context, which Print() writes after the message's own note. They are repeated for each
// message of that context; a context without a row here gets no such line.
const std::map<std::string_view, std::string_view>& ContextNotes() {
    static const std::map<std::string_view, std::string_view> notes{
        {"frame menu", "The frame's menu: ends the program."},
        {"help window menu", "The help window's own menu: closes the help window."},
        {"child window",
         "Drawn by the toolkit around a child window on Linux (on Windows the system says its own): the "
         "window's control menu, opened with Alt+minus or its icon, the tool tips of its caption buttons "
         "and the frame's caption while the child is maximized. Say them as the system's own windows do "
         "in your language."},
        {"scroll bar",
         "The menu of a child window's scroll bar, opened with a right click on it (Linux). Say them as "
         "your language's desktop does."},
        {"screen reader",
         "What a screen reader on Linux may call a kind of object of the program (a button, a label, a "
         "menu item), or an action on it and what that action does: the words your language's desktop "
         "uses."},
        {"keys", "The name of a key in a menu item's shortcut, such as Ctrl+W: as keyboards in your language "
                 "label it."},
    };
    return notes;
}

// Whether text is the pattern with something in place of each {n}.
bool Fits(std::string_view pattern, std::string_view text) {
    // A placeholder is whatever stands from a { to the next }. Its number is not read, so a {1}
    // that occurs twice may stand for two different texts.
    const std::size_t open = pattern.find('{');
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    // Without a whole placeholder the pattern is plain text and must equal all of the text. This
    // is also where the recursion ends, with whatever follows the last placeholder.
    if (close == std::string_view::npos) {
        return pattern == text;
    }
    // When the text is shorter than the part before the placeholder, substr() just gives less,
    // which does not compare equal: "Ver" against "Version {1}" ends here.
    if (text.substr(0, open) != pattern.substr(0, open)) {
        return false;
    }
    const std::string_view rest = pattern.substr(close + 1);
    // Tries each length for the placeholder, from one character up to the whole remaining text.
    // "Version {1}" has its { at 8 and an empty rest; for "Version 2.0", 11 characters long,
    // starts 9 and 10 leave ".0" and "0", and start 11 leaves nothing, which fits. "Version "
    // alone has size 8, so the loop never runs: a placeholder cannot be empty.
    for (std::size_t start = open + 1; start <= text.size(); ++start) {
        if (Fits(rest, text.substr(start))) {
            return true;
        }
    }
    return false;
}

// Texts that stay as they are in every language.
bool IsFixed(std::string_view text, const Control* control) {
    // The control is null for window captions and menu items. For a link this accepts any of its
    // texts, the tool tip and the screen reader's texts included, but PlaceText() asks only after
    // no message fitted.
    if (control != nullptr && control->kind == ControlKind::Link) {
        return true; // an address
    }
    const std::vector<std::string> maker{
        MakerInfo::ApplicationTitle, MakerInfo::Notice, MakerInfo::Credit, MakerInfo::Name,
        MakerInfo::Street,           MakerInfo::City,   MakerInfo::Phone,  MakerInfo::LegalNotice};
    // The about window's description is the maker's texts, one a line.
    while (!text.empty()) {
        // Each line is judged by itself, and one line that is neither a number nor the maker's
        // fails the whole text. Without a line break end is npos, so the line is all that is left
        // and the text becomes empty, which ends the loop.
        const std::size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 2);
        // Only digits and blanks count, so "1111 0000" passes and "1.5" does not. An empty line
        // passes too, because nothing in it is found to be another character.
        const bool number = line.find_first_not_of("0123456789 ") == std::string_view::npos;
        const bool makers = std::any_of(maker.begin(), maker.end(), [line](const std::string& m) {
            // Works on a copy, as the line is compared both with the text as written and with its
            // upper-case form; a line that mixes the two is not accepted. The character goes
            // through unsigned char because toupper() is undefined for negative values.
            std::string upperMaker = m;
            std::transform(upperMaker.begin(), upperMaker.end(), upperMaker.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            return line == m || line == upperMaker;
        });
        if (!number && !makers) {
            return false;
        }
    }
    return true;
}

// Writes a text as a PO string. One with line breaks is cut after each of them and begins with an
// empty string on the keyword's line: "a", a break and "b" become three quoted strings, the empty
// one, the one with a and its \n, and the one with b.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\t':
            quoted += "\\t";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\n':
            // Writes the escape \n, closes this string, breaks the line for real and opens the
            // next string.
            quoted += "\\n\"\n\"";
            break;
        default:
            quoted += c;
        }
    }
    quoted += '"';
    // A text ending in a line break would end in an empty string.
    constexpr std::string_view EmptyEnd = "\n\"\"";
    // For "a" and a break the loop has closed the string with a and opened another, which the last
    // quote leaves empty; cutting three characters removes it. Real line breaks come into the
    // result only through the '\n' case, so escaped quotes in the text cannot match this ending.
    if (quoted.size() >= EmptyEnd.size() && quoted.ends_with(EmptyEnd)) {
        quoted.erase(quoted.size() - EmptyEnd.size());
    }
    return text.find('\n') == std::string_view::npos ? quoted : "\"\"\n" + quoted;
}

// The string literals of the core's sources, by file: adjacent literals joined as the compiler
// joins them, escapes read. A message's reference is the file that spells it out.
class Sources {
public:
    // Reads all the literals at once, so that Spelling() only has to search. A message spelt out
    // only outside these five folders counts as spelt nowhere. The directory iterator throws if a
    // folder is missing, and main() does not catch it.
    explicit Sources(const std::filesystem::path& root) {
        for (const char* folder : {"board", "forms", "info", "platform", "program"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
                const std::filesystem::path& path = entry.path();
                if (entry.is_regular_file() && (path.extension() == ".cpp" || path.extension() == ".h")) {
                    // The key is relative to the root and has forward slashes on every system,
                    // because it is compared with names such as "forms/Forms.cpp" that main()
                    // hands to Watch().
                    m_files.emplace(std::filesystem::relative(path, root).generic_string(), Literals(path));
                }
            }
        }
    }

    // The files that spell the message out: the one given first if it does, else every one that does.
    [[nodiscard]] std::vector<std::string> Spelling(std::string_view message,
                                                    const std::string& first) const {
        // The message must equal a whole joined literal; one that is merely part of a longer
        // literal is not found. The set's std::less<> lets a string_view be looked up without
        // making a string of it.
        const auto spells = [message](const std::set<std::string, std::less<>>& literals) {
            return literals.find(message) != literals.end();
        };
        // The name given first is only a preference. If it is no scanned file, or that file does
        // not hold the message, the search goes on through all files in the order of their paths,
        // and an empty result tells Seen() that nobody spells the message out.
        const auto own = m_files.find(first);
        if (own != m_files.end() && spells(own->second)) {
            return {first};
        }
        std::vector<std::string> files;
        for (const auto& [file, literals] : m_files) {
            if (spells(literals)) {
                files.push_back(file);
            }
        }
        return files;
    }

private:
    // A small scanner, not a parser: it steps over comments and character literals and gathers
    // everything else in quotes, include paths too, which matter only if a message equals one.
    // joined holds the run of neighbouring literals read so far. A file that cannot be opened
    // reads as empty and gives no literals.
    static std::set<std::string, std::less<>> Literals(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses round the first iterator keep this from being read as the
        // declaration of a function.
        const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::set<std::string, std::less<>> literals;
        std::string joined;
        // Needed beside joined because a run can consist of an empty literal, which leaves joined
        // empty although a run is open.
        bool joining = false;
        std::size_t i = 0;
        while (i < code.size()) {
            const char c = code[i];
            if (code.compare(i, 2, "//") == 0) {
                // Stops on the line break, which the next round takes as white space. A comment on
                // the last line may have none, and then min() turns npos into the end of the file.
                i = std::min(code.find('\n', i), code.size());
            } else if (code.compare(i, 2, "/*") == 0) {
                i = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
            } else if (c == '\'') {
                // Stepped over so that a double quote in single quotes does not open a string.
                i = Skip(code, i, '\'');
            } else if (c == '"') {
                // A raw literal ends at its own closing mark, built from what stands between the
                // quote and the parenthesis: with x there, the text runs up to a parenthesis, x
                // and a quote. Quotes and backslashes inside are plain characters, so the text is
                // taken over without Unescaped().
                if (i > 0 && code[i - 1] == 'R') {
                    const std::size_t open = code.find('(', i);
                    const std::string close = ")" + code.substr(i + 1, open - i - 1) + "\"";
                    const std::size_t end = code.find(close, open);
                    joined += code.substr(open + 1, end - open - 1);
                    i = end + close.size();
                } else {
                    const std::size_t end = Skip(code, i, '"');
                    // Skip() returns the place after the closing quote. For a literal of two
                    // letters that opens at 0 it returns 4, so the text starts at 1 and is 4 - 0 -
                    // 2 = 2 characters long.
                    joined += Unescaped(std::string_view(code).substr(i + 1, end - i - 2));
                    i = end;
                }
                joining = true;
                // Goes past the end-of-run step below, as the next literal may belong to this one;
                // white space does the same.
                continue;
            } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
                ++i;
                continue;
            } else {
                ++i;
            }
            // Reached after anything but a literal or white space, which means the run is complete
            // and can be stored as one text.
            if (joining) {
                literals.insert(joined);
                joined.clear();
                joining = false;
            }
        }
        return literals;
    }

    // Past the end of the literal that opens at start with quote.
    static std::size_t Skip(const std::string& code, std::size_t start, char quote) {
        std::size_t i = start + 1;
        while (i < code.size() && code[i] != quote) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal, and an escaped backslash before the closing quote does not hide that quote.
            i += code[i] == '\\' ? 2 : 1;
        }
        return i + 1;
    }

    // Turns \n, \r and \t into their characters and lets any other escaped character stand for
    // itself, which is right for quotes and backslashes. Messages have to keep to these escapes to
    // be found by Spelling(). A backslash at the very end has nothing to escape and is kept.
    static std::string Unescaped(std::string_view text) {
        std::string plain;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\' || i + 1 == text.size()) {
                plain += text[i];
                continue;
            }
            const char escaped = text[++i];
            plain += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
        }
        return plain;
    }

    // Ordered by path, so a reference that names several files lists them in the same order on
    // every run.
    std::map<std::string, std::set<std::string, std::less<>>> m_files;
};

// Collects messages while look-ups are observed, then matches the finished designs against them.
// The order of calls matters: every Watch() first, as Place() and UnusedNotes() only search the
// entries there are by then, and Print() last, as it writes the places that Place() has found.
class Lister {
public:
    // Keeps a reference to the sources, which therefore must outlive the lister, and registers an
    // observer that holds this object's address.
    explicit Lister(const Sources& sources)
        : m_sources(sources) {
        ObserveLookups(
            [this](std::string_view context, std::string_view message) { Seen(context, message); });
    }
    // Puts an empty observer in place of the one that points to this object, so that a later
    // look-up does not call into a lister that is gone.
    ~Lister() { ObserveLookups({}); }
    // Neither copied nor moved, since the observer would go on filling the object it was
    // registered for.
    Lister(const Lister&) = delete;
    Lister& operator=(const Lister&) = delete;
    Lister(Lister&&) = delete;
    Lister& operator=(Lister&&) = delete;

    // Looks up what is built or asked for in lookups, as part of what by names: the source file
    // that does it, or what it is for. Texts only the desktop program shows (its command line, its
    // window system, its toolkit's own parts) are marked so, and the page's build leaves them out.
    template <class Lookups> void Watch(std::string by, Lookups lookups, Shown shown = Shown::Everywhere) {
        // Both fields are set before the look-ups run because Seen() reads them during the call.
        // They keep their values until the next Watch().
        m_by = std::move(by);
        m_desktopOnly = shown == Shown::OnTheDesktop;
        lookups();
    }
    // A message was looked up that no source file spells out.
    [[nodiscard]] bool Unspelt() const { return m_unspelt; }

    // Puts each text of the design with the message it came from, preferring the messages looked up
    // by builtBy; false if a text came from none.
    bool Place(const WindowDesign& design, std::string_view builtBy) {
        bool placed = PlaceText(design, builtBy, design.caption, "(caption)", "", nullptr);
        for (const MenuItem& item : design.menu) {
            // PlaceText() stands before placed, so it runs even when an earlier text has failed.
            // One run thus reports the unknown texts of all items and controls instead of stopping
            // at the first.
            placed = PlaceText(design, builtBy, item.caption, "(menu)", item.name, nullptr) && placed;
        }
        for (const Control& c : design.controls) {
            // The four texts of a control that a user can see or hear. The control's own text has
            // an empty label, so its place is the window's name alone; the others add their label
            // to it. A new translatable field of Control must be added here to be checked.
            const std::vector<std::pair<std::string_view, const std::string*>> fields{
                {"", &c.text},
                {"(tool tip)", &c.toolTip},
                {"(screen reader name)", &c.accessibleName},
                {"(screen reader description)", &c.accessibleDescription}};
            for (const auto& [field, text] : fields) {
                placed = PlaceText(design, builtBy, *text, field, c.name, &c) && placed;
            }
        }
        return placed;
    }

    // Writes the entries in the order of first look-up, each as a PO block: notes for translators,
    // reference, flag, context, message and an empty msgstr, as it is a template. The file's
    // header entry is not written here.
    void Print() const {
        for (const Entry& e : m_entries) {
            const auto& notes = IsToolkitContext(e.context) ? ToolkitNotes() : Notes();
            const auto note = notes.find(e.message);
            if (note != notes.end()) {
                std::cout << "#. " << note->second << '\n';
            }
            const auto contextNote = ContextNotes().find(e.context);
            if (contextNote != ContextNotes().end()) {
                std::cout << "#. " << contextNote->second << '\n';
            }
            if (!e.places.empty()) {
                std::cout << "#. Shown in " << Summary(e.places) << ".\n";
            }
            if (e.desktopOnly) {
                std::cout << "#. " << DesktopOnlyNote << '\n';
            }
            std::cout << "#: " << e.reference << '\n';
            // The flag lets the gettext tools check that a translation keeps the placeholders.
            // Looking for {1} is enough as long as every message numbers its placeholders from 1.
            if (e.message.find("{1}") != std::string::npos) {
                std::cout << "#, python-brace-format\n";
            }
            // Left out when empty because PO treats an empty msgctxt as a context of its own,
            // different from having none.
            if (!e.context.empty()) {
                std::cout << "msgctxt " << Quoted(e.context) << '\n';
            }
            std::cout << "msgid " << Quoted(e.message) << "\nmsgstr \"\"\n\n";
        }
    }

    // Notes for messages no longer looked up.
    [[nodiscard]] std::vector<std::string_view> UnusedNotes() const {
        std::vector<std::string_view> unused;
        for (const auto& note : Notes()) {
            const std::string_view message = note.first;
            // Compares the message alone, so a look-up in any context makes a note count as used.
            // Only Notes() is checked, not the toolkit's or the contexts' notes.
            if (std::none_of(m_entries.begin(), m_entries.end(),
                             [message](const Entry& e) { return e.message == message; })) {
                unused.push_back(message);
            }
        }
        return unused;
    }

private:
    // Called by the observer at each look-up. The first look-up of a pair fixes its position,
    // reference and looker; later ones can only change the desktop mark.
    void Seen(std::string_view context, std::string_view message) {
        const auto known = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
            return e.context == context && e.message == message;
        });
        if (known != m_entries.end()) {
            // The mark survives only if every look-up came from a desktop group. One shared
            // look-up makes it false and nothing makes it true again, so the order of the Watch()
            // calls does not matter to it.
            known->desktopOnly = known->desktopOnly && m_desktopOnly;
            return;
        }
        const std::vector<std::string> files = m_sources.Spelling(message, m_by);
        if (files.empty()) {
            std::cerr << "list-texts: \"" << message << "\" is spelt out in no source of the program's\n";
            // The entry is still added, so that the run goes on and finds further problems; main()
            // asks Unspelt() afterwards and then prints no template.
            m_unspelt = true;
        }
        std::string reference;
        for (const std::string& file : files) {
            reference += (reference.empty() ? "" : " ") + file;
        }
        // Context and message are copied, because the observer gets mere views of them.
        m_entries.push_back({std::string(context), std::string(message), reference, m_by, m_desktopOnly, {}});
    }

    // Finds the message a shown text came from and notes the place there. The first entry that
    // fits wins, in the order of look-up, so a loose pattern looked up early can take a text meant
    // for a later one. A text without a message passes only if IsFixed() accepts it.
    bool PlaceText(const WindowDesign& design, std::string_view builtBy, std::string_view text,
                   std::string_view field, const std::string& name, const Control* control) {
        if (text.empty()) {
            return true;
        }
        // The builder's own look-ups first: the two menus' "Exit" differ only by their context.
        for (const bool own : {true, false}) {
            for (Entry& e : m_entries) {
                // The first pass takes only entries first looked up by this builder, the second
                // only the rest. As an entry keeps just its first looker, a message shared by two
                // windows is found in the second pass for the later one.
                if ((e.lookedUpBy == builtBy) != own || !Fits(e.message, text)) {
                    continue;
                }
                const std::string where = design.name + (field.empty() ? "" : " " + std::string(field));
                auto place = std::find_if(e.places.begin(), e.places.end(),
                                          [&where](const auto& p) { return p.first == where; });
                if (place == e.places.end()) {
                    // insert() is used for the iterator it returns: growing the vector may move
                    // its elements, so the old one must not be used again.
                    place = e.places.insert(e.places.end(), {where, {}});
                }
                // A window's caption has no control name, so its place is listed without any names
                // after it.
                if (!name.empty()) {
                    place->second.push_back(name);
                }
                return true;
            }
        }
        if (IsFixed(text, control)) {
            return true;
        }
        // The first few are enough to find the code; the same text on 32 switches need not be told 32 times.
        constexpr int Told = 6;
        // The counter runs over all windows: unknown texts 1 to 6 are told in full, the 7th gives
        // the closing line and later ones say nothing. Each of them still returns false and fails
        // the run.
        if (++m_unknown <= Told) {
            std::cerr << "list-texts: " << design.name << " " << name << " " << field << " shows \"" << text
                      << "\", which is no message of the catalogue: look it up with Translate()\n";
        } else if (m_unknown == Told + 1) {
            std::cerr << "list-texts: and more texts that are no message of the catalogue\n";
        }
        return false;
    }

    // "frmlights (tool tip): Picture1, Command1 ... Command32 (64 controls); frmAbout: lblVersion".
    static std::string Summary(const std::vector<std::pair<std::string, std::vector<std::string>>>& places) {
        std::string summary;
        for (const auto& [where, names] : places) {
            summary += (summary.empty() ? "" : "; ") + where;
            for (std::size_t i = 0; i < names.size(); ++i) {
                // Up to four names are written out. With five, A to E, the loop writes A and B,
                // and at the third stops with "... E (5 controls)", the count taking in the ones
                // already named.
                if (names.size() > 4 && i == 2) {
                    summary += " ... " + names.back() + " (" + std::to_string(names.size()) + " controls)";
                    break;
                }
                summary += (i == 0 ? ": " : ", ") + names[i];
            }
        }
        return summary;
    }

    // In the order of first look-up, which is also the order of the template.
    std::vector<Entry> m_entries;
    const Sources& m_sources;
    std::string m_by;
    bool m_desktopOnly = false;
    // Set once and never taken back, so one such message in any group fails the run.
    bool m_unspelt = false;
    int m_unknown = 0;
};

// Each window's design and the file it is written in. Its builder is watched on its own; the
// program's design, built once for the language, is the one whose texts are placed.
struct Built {
    // Handed to both Watch() and Place(), which must get the same name for a window's own messages
    // to be tried first. It is also the file Spelling() tries first, so it has to be the path
    // below the source root.
    const char* source;
    WindowDesign (*build)(const DesignParts::Words& tr);
    std::function<const WindowDesign&()> design;
};

} // namespace

int main() {
    const Sources sources(TAVOLIN_SOURCE_DIR);
    Lister lister(sources);
    const DesignParts::Words english(EnglishLanguage);
    const auto child = [](ChildKind kind) {
        // The return type is spelt out because a lambda without it would return a copy, and the
        // reference that Built::design hands on would then point to a temporary.
        return [kind]() -> const WindowDesign& { return DesignOf(kind, EnglishLanguage); };
    };
    // The order of this list is the order in which the windows' messages come in the template,
    // ahead of the phrases watched further down.
    const std::vector<Built> designs{
        {"forms/designs/Frame.cpp", DesignParts::BuildFrame,
         []() -> const WindowDesign& { return FrameDesign(EnglishLanguage); }},
        {"forms/designs/Welcome.cpp", DesignParts::BuildWelcome, child(ChildKind::Welcome)},
        {"forms/designs/Board.cpp", DesignParts::BuildBoard, child(ChildKind::Board)},
        {"forms/designs/Help.cpp", DesignParts::BuildHelp, child(ChildKind::Help)},
        {"forms/designs/About.cpp", DesignParts::BuildAbout, child(ChildKind::About)}};
    for (const Built& built : designs) {
        // Only the look-ups matter, so the design that is built is thrown away. Capturing by
        // reference is fine, as Watch() runs the function before it returns.
        lister.Watch(built.source, [&built, &english] { built.build(english); });
    }
    // The board's phrases, the command line's, the system information's and the web page's.
    lister.Watch("forms/Forms.cpp", [] { BoardForm::PhrasesOf(EnglishLanguage); });
    // The arguments here and in the groups below are fillers: what gets recorded is the pattern
    // with its {1}, not the finished sentence. Each text function has to be called, or its
    // messages would be missing from the template.
    lister.Watch(
        "forms/Forms.cpp",
        [] {
            AppInfo::UsageText();
            AppInfo::UnexpectedArgumentText("x");
            AppInfo::UnknownOptionText("x");
            AppInfo::MissingValueText("-x");
            AppInfo::UnexpectedValueText("--x");
            AppInfo::TryHelpText();
        },
        Shown::OnTheDesktop);
    // The file named is only the first to be searched; a text spelt out elsewhere gets its
    // reference from the files that do spell it. Without a Shown argument the group counts as
    // shown everywhere.
    lister.Watch("forms/Forms.cpp", [] {
        LinkActionName();
        LinkActionDescription();
        Translate(SYSINFO_UNAVAILABLE);
        MessageBoxButtonText();
        AppInfo::EndedText();
        AppInfo::StartAgainText();
        CloseBoxName();
    });
    // Some functions are called twice because their arguments choose the message: one display or
    // two, and an output failure with or without the system's reason. Each variant needs its own
    // call to be listed.
    lister.Watch(
        "forms/Diagnostics.cpp",
        [] {
            AppInfo::WindowSystemFailedText("x");
            AppInfo::NoDisplaySetText();
            AppInfo::UnreachableDisplayText(":1");
            AppInfo::UnreachableDisplayText(":1", "wayland-0");
            AppInfo::SilentDisplayText(":1", 5);
            AppInfo::OutputFailedText("");
            AppInfo::OutputFailedText("x");
        },
        Shown::OnTheDesktop);
    // The page writes a lamp picture's problem among its diagnostics too.
    lister.Watch("forms/Diagnostics.cpp", [] { AppInfo::LampPictureText("red.bmp", "x"); });
    // Asks for each reason directly, as the picture message above is given a mere "x". Notes()
    // makes a note for every one of them, so a reason left out here would be reported as no longer
    // looked up.
    lister.Watch("platform/FileProblem.h", [] {
        for (const std::string_view message : FileProblems::All) {
            Translate(message);
        }
    });
    lister.Watch(
        "forms/ToolkitTexts.h",
        [] {
            for (const ToolkitText& text : ToolkitTexts) {
                TranslateToolkitText(text.part, text.english);
            }
        },
        Shown::OnTheDesktop);

    bool placed = !lister.Unspelt();
    for (const Built& built : designs) {
        // Place() stands first so that every window is checked even after one has failed. The
        // observer is still set while design() runs; look-ups it makes of messages already known
        // change neither their order nor their reference.
        placed = lister.Place(built.design(), built.source) && placed;
    }
    for (const std::string_view message : lister.UnusedNotes()) {
        std::cerr << "list-texts: a note for \"" << message << "\", which is no longer looked up\n";
        // A note whose message has been reworded or dropped fails the run, so a changed English
        // text needs its key in Notes() changed with it.
        placed = false;
    }
    // Decided before anything is printed: a failed run leaves the standard output empty and has
    // told its reasons on the error stream, so the output is never half a template.
    if (!placed) {
        return 1;
    }
    lister.Print();
    return 0;
}
