// SPDX-License-Identifier: MIT
#include "forms/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// CatalogueCodes, CatalogueKeys (sorted) and CatalogueTexts: each language's translations in the
// order of the keys, one language after the other; an empty one is not translated.
#include "forms/Catalogues.inc"

// Desktop*: the same for the texts only a desktop face shows, which the page's program leaves out.
static_assert(std::is_sorted(CatalogueKeys.begin(), CatalogueKeys.end()));
// Each language fills a full row, with empty strings for what it lacks. FindIn computes positions
// from that row length, so a short row would shift the texts of every language after it.
static_assert(CatalogueTexts.size() == CatalogueCodes.size() * CatalogueKeys.size());
// The binary search in FindIn and the merge in CatalogueMessages both need this order.
static_assert(std::is_sorted(DesktopKeys.begin(), DesktopKeys.end()));
static_assert(DesktopTexts.size() == CatalogueCodes.size() * DesktopKeys.size());

// Stands between context and message in a key, as in gettext's own catalogues, so that the same
// word with and without a context gives two different keys.
constexpr char ContextEnd = '\x04';

std::size_t& CurrentSlot() {
    static std::size_t slot = 0;
    return slot;
}

std::function<void(std::string_view, std::string_view)>& Observer() {
    static std::function<void(std::string_view, std::string_view)> observer;
    return observer;
}

// The slot must be 1 or more, since slot - 1 picks the row: with 200 keys, slot 3 and a key at
// index 7 give text 2 * 200 + 7 = 407. An unknown key and an untranslated one both come back
// empty.
template <std::size_t Keys, std::size_t Texts>
std::string_view FindIn(const std::array<std::string_view, Keys>& keys,
                        const std::array<std::string_view, Texts>& texts, std::size_t slot,
                        std::string_view key) {
    const auto found = std::lower_bound(keys.begin(), keys.end(), key);
    if (found == keys.end() || *found != key) {
        return {};
    }
    const auto index = static_cast<std::size_t>(found - keys.begin());
    return texts.at((slot - 1) * keys.size() + index);
}

// An empty shared text also leads on to the desktop table, so the result is empty only when
// neither table has a translation.
std::string_view FindTranslation(std::size_t slot, std::string_view key) {
    const std::string_view shared = FindIn(CatalogueKeys, CatalogueTexts, slot, key);
    return shared.empty() ? FindIn(DesktopKeys, DesktopTexts, slot, key) : shared;
}

// A locale or language name cut into its parts: "de_AT.UTF-8@euro" and "de-AT" give "de" and "AT";
// a script between them ("zh-Hans-CN", as Windows names them) is passed over.
struct LanguageName {
    std::string language;
    std::string region;
};

LanguageName Parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::vector<std::string_view> parts;
    while (!name.empty()) {
        const std::size_t end = name.find_first_of("_-");
        parts.push_back(name.substr(0, end));
        // The last part has to end the loop explicitly: npos + 1 wraps to 0, and substr(0) would
        // give the same name again for ever.
        name = end == std::string_view::npos ? std::string_view{} : name.substr(end + 1);
    }
    LanguageName parsed;
    if (parts.empty()) {
        return parsed;
    }
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // may hold for bytes above 127.
    for (const char c : parts.front()) {
        parsed.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Only the two parts after the language are looked at. In "zh-Hans-CN" the four-letter second
    // part is skipped and "CN" becomes the region; "zh-Hans" leaves the region empty.
    for (std::size_t i = 1; i < parts.size() && i <= 2; ++i) {
        const bool script = parts[i].size() == 4 && i == 1;
        if (!script) {
            for (const char c : parts[i]) {
                parsed.region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            break;
        }
    }
    return parsed;
}

bool IsCLocale(std::string_view name) {
    return name == "C" || name == "POSIX";
}

// The language one name asks for: English for English names and for the C locale, a catalogue's
// code, or nothing when no catalogue fits.
std::string_view LanguageNamed(std::string_view name) {
    // The encoding is cut off first, so "C.UTF-8" counts as the C locale too.
    if (IsCLocale(name.substr(0, name.find_first_of(".@")))) {
        return EnglishLanguage;
    }
    const LanguageName parsed = Parse(name);
    // English has no catalogue, so it must be answered here; otherwise "en_GB" would come back
    // empty and ChooseLanguage would go on to the next name.
    if (parsed.language == EnglishLanguage) {
        return EnglishLanguage;
    }
    // Returns the view held in CatalogueCodes, never one of the code passed in, which is a
    // temporary string.
    const auto catalogue = [](const std::string& code) -> std::string_view {
        const auto found = std::find(CatalogueCodes.begin(), CatalogueCodes.end(), code);
        return found == CatalogueCodes.end() ? std::string_view{} : *found;
    };
    // The code is put together again with an underscore and in fixed case, so "pt-BR" and "PT_br"
    // both find "pt_BR". A region without its own catalogue falls through to the bare language.
    if (!parsed.region.empty()) {
        const std::string_view regional = catalogue(parsed.language + "_" + parsed.region);
        if (!regional.empty()) {
            return regional;
        }
    }
    return parsed.language.empty() ? std::string_view{} : catalogue(parsed.language);
}

} // namespace

std::span<const std::string_view> CatalogueLanguages() {
    return CatalogueCodes;
}

std::span<const std::string_view> CatalogueMessages() {
    // Merged at the first call and kept in a static, so the returned span stays valid for the run.
    static const std::vector<std::string_view> messages = [] {
        std::vector<std::string_view> all(CatalogueKeys.size() + DesktopKeys.size());
        std::merge(CatalogueKeys.begin(), CatalogueKeys.end(), DesktopKeys.begin(), DesktopKeys.end(),
                   all.begin());
        return all;
    }();
    return messages;
}

bool CataloguesHoldDesktopTexts() {
    return !DesktopKeys.empty();
}

// Unlike TranslateTo, this neither tells the observer nor falls back to English, so a caller can
// see that a translation is absent.
std::string_view CatalogueEntry(std::string_view language, std::string_view key) {
    const std::size_t slot = LanguageSlot(language);
    return slot == 0 ? std::string_view{} : FindTranslation(slot, key);
}

std::string_view CurrentLanguage() {
    const std::size_t slot = CurrentSlot();
    return slot == 0 ? EnglishLanguage : CatalogueCodes.at(slot - 1);
}

std::string_view SetLanguage(std::string_view code) {
    // An unknown code gives slot 0, so it switches to English and does not keep the language set
    // before.
    CurrentSlot() = LanguageSlot(code);
    return CurrentLanguage();
}

std::size_t LanguageSlot(std::string_view code) {
    const auto found = std::find(CatalogueCodes.begin(), CatalogueCodes.end(), code);
    return found == CatalogueCodes.end() ? 0 : static_cast<std::size_t>(found - CatalogueCodes.begin()) + 1;
}

std::string_view Translate(std::string_view message, std::string_view context) {
    return TranslateTo(CurrentLanguage(), message, context);
}

std::string_view TranslateTo(std::string_view language, std::string_view message, std::string_view context) {
    // Comes before the return for English, so lookups that need no catalogue are reported as well.
    if (Observer()) {
        Observer()(context, message);
    }
    const std::size_t slot = LanguageSlot(language);
    if (slot == 0) {
        // This is the caller's own view, not catalogue text, so it lives only as long as what the
        // caller passed in.
        return message;
    }
    std::string_view translation;
    if (context.empty()) {
        translation = FindTranslation(slot, message);
    } else {
        // The key is needed only for the search; the translation found refers to the catalogue's
        // text, not to this string.
        std::string key(context);
        key += ContextEnd;
        key += message;
        translation = FindTranslation(slot, key);
    }
    return translation.empty() ? message : translation;
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    return FillPlaceholders(pattern, std::span<const std::string_view>(arguments.begin(), arguments.size()));
}

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string_view> arguments) {
    return FilledPattern(pattern, arguments.size()).Fill(arguments);
}

// Walks the pattern once, closing a piece at each placeholder that has an argument. "Switch {1}:
// {2}" with two arguments gives "Switch " with 1 and ": " with 2; with one argument, "{2}" stays
// in the closing piece as plain text.
FilledPattern::FilledPattern(std::string_view pattern, std::size_t arguments) {
    std::size_t start = 0; // of the text not yet in a piece
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        const std::string_view digits =
            close == std::string_view::npos ? std::string_view{} : pattern.substr(i + 1, close - i - 1);
        // At most two digits keep the number below 100, so the sum cannot overflow. Anything else
        // in braces leaves number at 0, as "{0}" does, and is treated as text.
        const bool placeholder =
            !digits.empty() && digits.size() <= 2 && std::all_of(digits.begin(), digits.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            });
        std::size_t number = 0;
        for (const char digit : placeholder ? digits : std::string_view{}) {
            number = number * 10 + static_cast<std::size_t>(digit - '0');
        }
        if (number >= 1 && number <= arguments) {
            m_pieces.push_back({pattern.substr(start, i - start), number, pattern.substr(i, close + 1 - i)});
            i = close + 1;
            start = i;
        } else {
            // Moves on by one character, not past the closing brace, so the placeholder inside
            // "{x{1}}" is still found.
            ++i;
        }
    }
    // Keeps the text after the last placeholder; an empty pattern gets one empty piece.
    if (start < pattern.size() || m_pieces.empty()) {
        m_pieces.push_back({pattern.substr(start), 0, {}});
    }
}

std::string FilledPattern::Fill(std::span<const std::string_view> arguments) const {
    // Both passes below take their values from here, so the size counted always matches what is
    // copied.
    const auto argument = [&](const Piece& piece) {
        if (piece.argument == 0) {
            return std::string_view{};
        }
        return piece.argument <= arguments.size() ? arguments[piece.argument - 1] : piece.placeholder;
    };
    std::size_t size = 0;
    for (const Piece& piece : m_pieces) {
        size += piece.text.size() + argument(piece).size();
    }
    std::string text(size, '\0');
    char* out = text.data();
    for (const Piece& piece : m_pieces) {
        out = std::copy(piece.text.begin(), piece.text.end(), out);
        const std::string_view value = argument(piece);
        out = std::copy(value.begin(), value.end(), out);
    }
    return text;
}

std::string_view ChooseLanguage(const LanguagePreferences& preferences) {
    std::string_view locale;
    // An empty variable counts as unset, so the next one decides.
    for (const std::string_view variable : {preferences.lcAll, preferences.lcMessages, preferences.lang}) {
        if (!variable.empty()) {
            locale = variable;
            break;
        }
    }
    // Checked before LANGUAGE is read: LC_ALL=C gives English even with LANGUAGE=de, and LANGUAGE
    // alone has no effect without a locale or display language.
    if (locale.empty() ? preferences.displayLanguages.empty() : IsCLocale(locale)) {
        return EnglishLanguage;
    }
    std::vector<std::string_view> names;
    if (!preferences.language.empty()) {
        std::string_view list = preferences.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            names.push_back(list.substr(0, colon));
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
    } else if (!locale.empty()) {
        names.push_back(locale);
    } else {
        names.assign(preferences.displayLanguages.begin(), preferences.displayLanguages.end());
    }
    // The first name that fits wins, English included: "xx:de:fr" gives "de" if "xx" has no
    // catalogue. Empty names, as in "de::fr", are skipped.
    for (const std::string_view name : names) {
        const std::string_view language = name.empty() ? std::string_view{} : LanguageNamed(name);
        if (!language.empty()) {
            return language;
        }
    }
    return EnglishLanguage;
}

void ObserveLookups(std::function<void(std::string_view context, std::string_view message)> observer) {
    Observer() = std::move(observer);
}
