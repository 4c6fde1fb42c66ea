// SPDX-License-Identifier: MIT
#pragma once

// What the windows' designs are made of: their fonts and colours, the kinds of control they are
// built from, the words in the window's language, and each window's design (one file each).

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "forms/Design.h"
#include "forms/Language.h"

namespace DesignParts {

inline constexpr std::string_view SansFace = "MS Sans Serif";
inline constexpr std::string_view SerifFace = "Times New Roman";
inline constexpr Colour Black = Colour::Fixed(0, 0, 0);
inline constexpr Colour White = Colour::Fixed(255, 255, 255);
inline constexpr Colour LinkBlue = Colour::Fixed(0, 0, 255);

Control MakeLabel(std::string name, std::string text, TwipsRect rect);
Control MakeButton(std::string name, std::string text, TwipsRect rect, int tabIndex);
// A label made a web link as its window loads: blue, underlined, as large as its text.
Control MakeLink(std::string address, TwipsRect rect, Font windowFont, int tabIndex);

inline std::string Maker(const char* text) {
    return text;
}

// The designs' texts in one language. The maker's texts, the program's name,
// addresses and numbers are not translated.
class Words {
public:
    explicit Words(std::string_view language)
        : m_language(language) {}

    [[nodiscard]] std::string operator()(std::string_view message, std::string_view context = {}) const {
        return std::string(TranslateTo(m_language, message, context));
    }
    [[nodiscard]] std::string Fill(std::string_view message,
                                   std::initializer_list<std::string_view> arguments) const {
        return FillPlaceholders(TranslateTo(m_language, message), arguments);
    }
    [[nodiscard]] std::string_view Language() const { return m_language; }

private:
    std::string_view m_language;
};

// Keeps what is built for a language for the rest of the run: one per language slot.
template <class Thing, class Build> const Thing& OncePerLanguage(std::string_view language, Build build) {
    static std::map<std::size_t, Thing> built;
    const std::size_t slot = LanguageSlot(language);
    const auto found = built.find(slot);
    if (found != built.end()) {
        return found->second;
    }
    return built.emplace(slot, build(slot == 0 ? EnglishLanguage : CatalogueLanguages()[slot - 1]))
        .first->second;
}

WindowDesign BuildFrame(const Words& tr);
WindowDesign BuildWelcome(const Words& tr);
WindowDesign BuildBoard(const Words& tr);
WindowDesign BuildHelp(const Words& tr);
WindowDesign BuildAbout(const Words& tr);

} // namespace DesignParts
