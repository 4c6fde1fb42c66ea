// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The languages the windows speak. Every text of the designs is an English message that the
// catalogues built into the program (made from po/*.po, see po/README.md) translate. The program
// chooses a language once at start, before its first window loads; until then, and for any
// language without a catalogue, every text stays exactly as designed in English.
//
// A message may hold placeholders {1}, {2}, ...: the numbers and names put in at run time. A few
// messages also carry a context, for one English word that other languages say in two ways.

// The designs' own language; it has no catalogue.
inline constexpr std::string_view EnglishLanguage = "en";

// The codes of the built-in catalogues ("de", "el", ..., "uk") and last the pseudo-language "qps",
// which says every text longer, with accents and in brackets, to find texts a window cuts off.
std::span<const std::string_view> CatalogueLanguages();
// The messages the catalogues translate, sorted; one with a context is the context, "\x04" and the
// message. The page's program has none of the texts that only the desktop program shows.
std::span<const std::string_view> CatalogueMessages();
// Whether the catalogues hold the texts only the desktop program shows (its command line's, its
// window system's and its toolkit's own parts): the page's program leaves them out, and they stay
// English there.
bool CataloguesHoldDesktopTexts();

// A catalogue's own translation of a key of CatalogueMessages(); empty where it has none (and
// Translate gives the English message).
std::string_view CatalogueEntry(std::string_view language, std::string_view key);

// The language every text is looked up in: EnglishLanguage or one of CatalogueLanguages().
std::string_view CurrentLanguage();
// Chooses the language for the rest of the run; a code without a catalogue gives English. Returns
// the language now in force. Windows already built keep their texts.
std::string_view SetLanguage(std::string_view code);
// 0 for English and for a code without a catalogue, 1 + its place in CatalogueLanguages() for a
// catalogue: a small number to keep things built once per language by.
std::size_t LanguageSlot(std::string_view code);

// The message in the current language, or in the given one; the message itself where that language
// has no translation of it. A translation lives as long as the program.
std::string_view Translate(std::string_view message, std::string_view context = {});
std::string_view TranslateTo(std::string_view language, std::string_view message,
                             std::string_view context = {});

// The pattern with {1}, {2}, ... replaced by the arguments in that order; a placeholder without an
// argument stays as it is.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> arguments);
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string_view> arguments);

// A pattern split once at the placeholders that many arguments fill, for a text filled again and
// again: Fill gives what FillPlaceholders gives for the same pattern and arguments, in one
// allocation. It refers to the pattern, which must outlive it (a catalogue's text does).
class FilledPattern {
public:
    FilledPattern(std::string_view pattern, std::size_t arguments);

    [[nodiscard]] std::string Fill(std::span<const std::string_view> arguments) const;
    [[nodiscard]] std::string Fill(std::initializer_list<std::string_view> arguments) const {
        return Fill(std::span<const std::string_view>(arguments.begin(), arguments.size()));
    }

private:
    // Text as it stands, then the argument numbered argument (from 1), or none when it is 0; the
    // placeholder itself stays when there is no such argument.
    struct Piece {
        std::string_view text;
        std::size_t argument = 0;
        std::string_view placeholder;
    };
    std::vector<Piece> m_pieces;
};

// What the system says about the user's languages, as gettext reads it on Linux.
struct LanguagePreferences {
    std::string_view language;   // LANGUAGE: codes separated by colons, most preferred first
    std::string_view lcAll;      // LC_ALL
    std::string_view lcMessages; // LC_MESSAGES
    std::string_view lang;       // LANG
    // Where the system keeps the user's display languages apart from the locale (Windows): their
    // tags, most preferred first ("de-DE", "pt-BR"). They stand in for the locale when none of the
    // three variables above is set.
    std::span<const std::string> displayLanguages;
};

// The language for these preferences, in gettext's order: the locale is LC_ALL, else LC_MESSAGES,
// else LANG, else the display languages; with none, or with the locale "C" or "POSIX", English.
// Otherwise LANGUAGE's list is tried when set, else the locale (or each display language). A name
// gives its catalogue ("pt_BR.UTF-8" gives "pt_BR"), else its language's ("de_AT" gives "de");
// English names and "C" stop the search with English, names without a catalogue are passed over.
// The locale need not be installed on the system.
std::string_view ChooseLanguage(const LanguagePreferences& preferences);

// For the tool that writes the catalogue template: called with each message (and its context) every
// time one is looked up, in any language, until an empty function replaces it.
void ObserveLookups(std::function<void(std::string_view context, std::string_view message)> observer);
