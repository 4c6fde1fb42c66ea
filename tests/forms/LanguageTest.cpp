// SPDX-License-Identifier: MIT
#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/Readout.h"
#include "forms/Diagnostics.h"
#include "forms/Forms.h"
#include "forms/Language.h"
#include "forms/MakerInfo.h"
#include "forms/ToolkitTexts.h"
#include "forms/designs/Parts.h"
#include "info/SysInfoLauncher.h"
#include "platform/FileProblem.h"
#include "tests/common/DesignLookups.h"
#include "tests/common/LanguageScope.h"

namespace {

// --- which language the user's settings ask for ----------------------------------------------

struct ChoiceCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // May name several languages parted by colons, whereas the three locale fields after it hold
    // one locale each. An empty string stands for a variable that gives nothing.
    const char* language; // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    std::vector<std::string> display; // Windows' display languages
    // The code of a catalogue, such as "pt_BR", not a locale, or "en" when nothing fits.
    const char* expected;
};

class ChooseLanguageTest : public testing::TestWithParam<ChoiceCase> {};

// The locale is the first of LC_ALL, LC_MESSAGES and LANG that is not empty. With no locale, or
// with C, LANGUAGE is ignored and the answer is English; C.UTF-8 gives English by itself but
// leaves LANGUAGE in force. Otherwise LANGUAGE is tried before the locale.
TEST_P(ChooseLanguageTest, AsGettextReadsTheEnvironment) {
    const ChoiceCase& c = GetParam();
    // The fields are filled by position and four of them take the same kind of text, so swapping
    // two would still compile and only fail in some rows.
    const LanguagePreferences preferences{c.language, c.lcAll, c.lcMessages, c.lang, c.display};
    EXPECT_EQ(ChooseLanguage(preferences), c.expected);
}

// In "ja:xx_YY:nl:de" the first entry with a catalogue is nl, and de is not reached. A list with
// nothing known, "ja:ko", ends in English even when the locale is German. English or C in the list
// ends the search at once. A region falls back to its language, de_AT to de, but neither pt nor
// pt_PT turns into pt_BR. Display languages are used only when neither LANGUAGE nor the locale
// decides.
INSTANTIATE_TEST_SUITE_P(
    Environment, ChooseLanguageTest,
    testing::Values(
        // The locale alone.
        ChoiceCase{"NothingSet", "", "", "", "", {}, "en"},
        ChoiceCase{"Lang", "", "", "", "de_DE.UTF-8", {}, "de"},
        ChoiceCase{"LanguageOnly", "", "", "", "fr", {}, "fr"},
        ChoiceCase{"RegionFallsBackToItsLanguage", "", "", "", "de_AT.UTF-8", {}, "de"},
        ChoiceCase{"RegionWithModifier", "", "", "", "nl_BE@euro", {}, "nl"},
        ChoiceCase{"RegionalCatalogue", "", "", "", "pt_BR.UTF-8", {}, "pt_BR"},
        ChoiceCase{"PortugalIsNotBrazil", "", "", "", "pt_PT.UTF-8", {}, "en"},
        ChoiceCase{"BarePortugueseIsNotBrazil", "", "", "", "pt", {}, "en"},
        ChoiceCase{"EveryCatalogueByItsLocale", "", "", "", "uk_UA.UTF-8", {}, "uk"},
        ChoiceCase{"GreekLocale", "", "", "", "el_GR.ISO-8859-7", {}, "el"},
        ChoiceCase{"CaseOfTheParts", "", "", "", "TR_tr", {}, "tr"},
        ChoiceCase{"UnknownLanguage", "", "", "", "ja_JP.UTF-8", {}, "en"},
        ChoiceCase{"EnglishLocale", "", "", "", "en_GB.UTF-8", {}, "en"},
        ChoiceCase{"CLocale", "", "", "", "C", {}, "en"},
        ChoiceCase{"PosixLocale", "", "", "", "POSIX", {}, "en"},
        ChoiceCase{"CUtf8Locale", "", "", "", "C.UTF-8", {}, "en"},
        ChoiceCase{"LcAllBeforeTheOthers", "", "fr_FR.UTF-8", "de_DE.UTF-8", "it_IT.UTF-8", {}, "fr"},
        ChoiceCase{"LcMessagesBeforeLang", "", "", "de_DE.UTF-8", "it_IT.UTF-8", {}, "de"},
        ChoiceCase{"LcAllCOverridesLang", "", "C", "", "de_DE.UTF-8", {}, "en"},
        // LANGUAGE: a list tried in order, ignored in the C locale.
        ChoiceCase{"LanguageBeforeTheLocale", "fr", "", "", "de_DE.UTF-8", {}, "fr"},
        ChoiceCase{"LanguageListInOrder", "ja:xx_YY:nl:de", "", "", "de_DE.UTF-8", {}, "nl"},
        ChoiceCase{"LanguageListOfNothingKnown", "ja:ko", "", "", "de_DE.UTF-8", {}, "en"},
        ChoiceCase{"LanguageEnglishStopsTheList", "en_US:de", "", "", "de_DE.UTF-8", {}, "en"},
        ChoiceCase{"LanguageCStopsTheList", "C:de", "", "", "de_DE.UTF-8", {}, "en"},
        ChoiceCase{"LanguagePortugalThenBrazil", "pt_PT:pt_BR", "", "", "pt_PT.UTF-8", {}, "pt_BR"},
        ChoiceCase{"LanguageEmptyEntries", "::it", "", "", "de_DE.UTF-8", {}, "it"},
        ChoiceCase{"LanguageIgnoredInTheCLocale", "de", "", "", "C", {}, "en"},
        ChoiceCase{"LanguageIgnoredWithNoLocale", "de", "", "", "", {}, "en"},
        ChoiceCase{"LanguageKeptInCUtf8", "de", "", "", "C.UTF-8", {}, "de"},
        ChoiceCase{"PseudoLanguage", "qps", "", "", "en_US.UTF-8", {}, "qps"},
        // Windows: the display languages stand in for the locale.
        ChoiceCase{"DisplayLanguage", "", "", "", "", {"de-DE", "en-US"}, "de"},
        ChoiceCase{"DisplayLanguagesInOrder", "", "", "", "", {"ja-JP", "pl-PL", "de-DE"}, "pl"},
        ChoiceCase{"DisplayRegionalCatalogue", "", "", "", "", {"pt-PT", "pt-BR"}, "pt_BR"},
        ChoiceCase{"DisplayScriptPassedOver", "", "", "", "", {"sr-Latn-RS", "zh-Hans-CN"}, "en"},
        ChoiceCase{"DisplayNumericRegion", "", "", "", "", {"es-419"}, "es"},
        ChoiceCase{"DisplayEnglishFirst", "", "", "", "", {"en-US", "de-DE"}, "en"},
        ChoiceCase{"DisplayOverriddenByLanguage", "fr", "", "", "", {"de-DE"}, "fr"},
        ChoiceCase{"DisplayOverriddenByTheLocale", "", "", "", "it_IT.UTF-8", {"de-DE"}, "it"}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// --- the current language and a look-up ------------------------------------------------------

TEST(LanguageTest, EnglishUntilALanguageIsSetAndOnlyCataloguesCanBe) {
    // Relies on every earlier test having put the language back, which is why tests switch it
    // through LanguageScope.
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(Translate("Clear"), "Clear");
    {
        // Switches to German for this block. The calls of SetLanguage inside it change the
        // language again, and the end of the scope must still bring English back.
        const LanguageScope german("de");
        EXPECT_EQ(CurrentLanguage(), "de");
        EXPECT_EQ(Translate("Clear"), "Löschen");
        // SetLanguage returns the language now in force. Unlike ChooseLanguage, which turns the
        // locale de_AT into de, it takes catalogue codes alone, so de_AT gives English.
        EXPECT_EQ(SetLanguage("de_AT"), "en"); // a catalogue's code, not a locale
        EXPECT_EQ(SetLanguage("xx"), "en");
        EXPECT_EQ(SetLanguage("pt_BR"), "pt_BR");
        EXPECT_EQ(Translate("Clear"), "Limpar");
    }
    EXPECT_EQ(CurrentLanguage(), "en");
    // English has slot 0 and the last catalogue's slot equals the number of catalogues. With 11
    // catalogues the last slot is 11, so a table with a place for each language needs 12 places.
    EXPECT_EQ(LanguageSlot("en"), 0U);
    EXPECT_EQ(LanguageSlot(CatalogueLanguages().back()), CatalogueLanguages().size());
}

TEST(LanguageTest, AMessageWithoutTranslationIsGivenBackAsItIs) {
    // Kept in a named string because the view returned below points into it; a temporary would be
    // gone before the comparison.
    const std::string message = "not a message of the catalogue";
    const std::string_view looked = TranslateTo("de", message);
    // Compares addresses, not letters: an unknown message comes back as a view of the caller's own
    // text. The caller must therefore keep that text alive as long as the result is used.
    EXPECT_EQ(looked.data(), message.data());
    EXPECT_EQ(TranslateTo("en", "Clear"), "Clear");
    EXPECT_EQ(TranslateTo("xx", "Clear"), "Clear");
}

// The context is part of what is looked up. The same "Exit" ends the program in one menu and
// closes a window in the other, and German has a word for each. Asked without a context, the
// message is not found and comes back in English.
TEST(LanguageTest, AContextTellsTwoMeaningsApart) {
    EXPECT_EQ(TranslateTo("de", "Exit", "frame menu"), "Beenden");
    EXPECT_EQ(TranslateTo("de", "Exit", "help window menu"), "Schließen");
    EXPECT_EQ(TranslateTo("de", "Exit"), "Exit");
    EXPECT_EQ(TranslateTo("en", "Exit", "frame menu"), "Exit");
}

TEST(LanguageTest, PlaceholdersTakeTheArgumentsByNumber) {
    // Numbers start at 1, so {1} takes the first argument.
    EXPECT_EQ(FillPlaceholders("Switch {1}: 2^{2} = {3}", {"5", "4", "16"}), "Switch 5: 2^4 = 16");
    // The number decides and not the position, so a translation may reorder or repeat its
    // placeholders.
    EXPECT_EQ(FillPlaceholders("{2} before {1}, {1} again", {"a", "b"}), "b before a, a again");
    // With two arguments there is no third and no zeroth, so {3} and {0} stay as written, as do
    // braces that hold no number and a brace that is not closed.
    EXPECT_EQ(FillPlaceholders("{3} and {0} and {x} and {", {"a", "b"}), "{3} and {0} and {x} and {");
    EXPECT_EQ(FillPlaceholders("{1}", {"{2}", "no"}), "{2}"); // an argument is not read again
    EXPECT_EQ(FillPlaceholders("", {}), "");
    // All digits up to the closing brace form the number: {12} is the twelfth argument, L, and not
    // the first followed by a 2. The last {12 lacks its brace and stays, which gives "La{12".
    EXPECT_EQ(FillPlaceholders("{12}{1}{12", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "L"}),
              "La{12");
}

TEST(LanguageTest, APatternSplitOnceFillsAsOftenAsAsked) {
    // One object is filled several times with arguments of different lengths, so Fill must not
    // alter the pattern it has split.
    const FilledPattern announcement("Switch {1} on. Decimal value {2}", 2);
    EXPECT_EQ(announcement.Fill({"5", "16"}), "Switch 5 on. Decimal value 16");
    EXPECT_EQ(announcement.Fill({"32", "2147483648"}), "Switch 32 on. Decimal value 2147483648");
    // A placeholder given no argument stays, as FillPlaceholders leaves it.
    EXPECT_EQ(announcement.Fill({"5"}), "Switch 5 on. Decimal value {2}");
    // Two placeholders side by side with empty arguments leave nothing, not even a separator.
    EXPECT_EQ(FilledPattern("{1}{2}", 2).Fill({"", ""}), "");
    // Arguments that no placeholder asks for are dropped.
    EXPECT_EQ(FilledPattern("no placeholder", 2).Fill({"a", "b"}), "no placeholder");
}

// --- the catalogues --------------------------------------------------------------------------

std::vector<std::string> Placeholders(std::string_view text) {
    // Static, so the expression is compiled once and not for each text of each catalogue.
    static const std::regex placeholder(R"(\{[0-9]+\})");
    // The iterator walks a std::string and its matches point into it, so the copy has to live
    // until the loop is over.
    const std::string copy(text);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        found.push_back(it->str());
    }
    // Sorting allows a translation to use another order. Repeats are kept, so a placeholder that
    // occurs twice in the message must occur twice in the translation.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(CatalogueTest, EveryCatalogueTranslatesEveryMessageAndKeepsWhatItMust) {
    ASSERT_EQ(CatalogueLanguages().size(), 11U); // ten languages and the pseudo-language
    ASSERT_FALSE(CatalogueMessages().empty());
    EXPECT_TRUE(std::is_sorted(CatalogueMessages().begin(), CatalogueMessages().end()));
    for (const std::string_view language : CatalogueLanguages()) {
        for (const std::string_view key : CatalogueMessages()) {
            // A key is a context, the byte 4 and the message, or the message alone. Without that
            // byte find returns npos, and npos + 1 wraps round to 0, so the whole key is taken as
            // the message.
            const std::string_view message = key.substr(key.find('\x04') + 1);
            const std::string_view translation = CatalogueEntry(language, key);
            SCOPED_TRACE(std::string(language) + ": " + std::string(message));
            // An empty entry means that there is no translation. It must stop the test, because
            // back is called on the text further down and is undefined on an empty one.
            ASSERT_FALSE(translation.empty());
            // A lost or mistyped placeholder would leave an argument out of the text shown, or
            // leave the braces standing in it.
            EXPECT_EQ(Placeholders(translation), Placeholders(message));
            EXPECT_EQ(translation.ends_with('\n'), message.ends_with('\n'));
            // A single ampersand marks the letter after it as the access key. The translation may
            // choose another letter but must mark exactly one, and an ampersand at the very end
            // would mark nothing.
            if (std::count(message.begin(), message.end(), '&') == 1) {
                EXPECT_EQ(std::count(translation.begin(), translation.end(), '&'), 1);
                EXPECT_NE(translation.back(), '&');
            }
            // Some messages have doubled blanks of their own, so this is only checked where the
            // message has none.
            if (message.find("  ") == std::string_view::npos) {
                EXPECT_EQ(translation.find("  "), std::string_view::npos) << "a double blank";
            }
        }
    }
}

// Every text the page can show, as each window's design, the board's phrases, the page's own parts
// and its diagnostics look it up, is translated by every catalogue built in: also in the page's
// build, whose catalogues leave out the texts only the desktop program shows.
TEST(CatalogueTest, EveryCatalogueTranslatesEveryTextThePageShows) {
    std::set<std::string> keys;
    // From here on each look-up adds its key to the set, put together as the catalogues have it:
    // context, byte 4, message, or the message alone when the context is empty.
    ObserveLookups([&keys](std::string_view context, std::string_view message) {
        keys.insert(context.empty() ? std::string(message)
                                    : std::string(context) + '\x04' + std::string(message));
    });
    // Building in English is enough: the observer is told what is asked for, not what is found.
    const DesignParts::Words english(EnglishLanguage);
    for (const auto build : {DesignParts::BuildFrame, DesignParts::BuildWelcome, DesignParts::BuildBoard,
                             DesignParts::BuildHelp, DesignParts::BuildAbout}) {
        // The builders are called directly because DesignOf keeps a design once it is built, and
        // handing out a kept one would look nothing up. The phrases below are constructed afresh
        // for the same reason.
        build(english);
    }
    const BoardForm::Phrases phrases(EnglishLanguage);
    // The results of these calls are of no interest; they are made for the look-ups they cause. A
    // new text on the page needs its call here, or a missing translation would go unnoticed.
    LinkActionName();
    LinkActionDescription();
    MessageBoxButtonText();
    CloseBoxName();
    Translate(SYSINFO_UNAVAILABLE);
    AppInfo::EndedText();
    AppInfo::StartAgainText();
    AppInfo::LampPictureText("red.bmp", "x");
    for (const std::string_view problem : FileProblems::All) {
        Translate(problem);
    }
    // The observer holds a reference to the local set and must be removed before the set goes out
    // of scope, or look-ups in later tests would write to a dead object.
    ObserveLookups({});
    // Two keys known to be asked for, one with a context and one without. They guard against an
    // observer that hears nothing, since the loop below would pass over an empty set. The byte is
    // written in octal because a hexadecimal escape would also swallow the E of Exit, which is a
    // hex digit.
    EXPECT_TRUE(keys.contains("frame menu\004Exit"));
    EXPECT_TRUE(keys.contains("Switch {1} on. Decimal value {2}"));
    for (const std::string_view language : CatalogueLanguages()) {
        for (const std::string& key : keys) {
            EXPECT_FALSE(CatalogueEntry(language, key).empty()) << language << ": " << key;
        }
    }
}

TEST(CatalogueTest, ThePseudoLanguageIsLongerWithAccentsInBrackets) {
    const std::string_view clear = TranslateTo("qps", "Clear");
    EXPECT_TRUE(clear.starts_with('[') && clear.ends_with(']')) << clear;
    EXPECT_NE(clear.find("é"), std::string_view::npos);
    // The ampersand must still stand directly before the S, so the added accents and brackets may
    // not part the two.
    EXPECT_EQ(TranslateTo("qps", "&System Info...").find('&') + 1,
              TranslateTo("qps", "&System Info...").find('S'));
    // A placeholder has to come through without accents, or it could no longer be filled.
    EXPECT_NE(TranslateTo("qps", "Version {1}").find("{1}"), std::string_view::npos);
    for (const std::string_view key : CatalogueMessages()) {
        const std::string_view message = key.substr(key.find('\x04') + 1);
        const std::string_view pseudo = CatalogueEntry("qps", key);
        // Counted in letters, not in bytes.
        const auto letters = [](std::string_view text) {
            // In UTF-8 each byte after the first of a character has the top bits 10, so counting
            // the others counts characters: é is the bytes C3 A9 and counts once. The cast is
            // there because char may be signed.
            return std::count_if(text.begin(), text.end(),
                                 [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
        };
        // Demands two fifths more letters than the message, brackets included: "Clear" has five,
        // so its pseudo text needs at least seven. That shows up layouts too tight for longer
        // languages.
        EXPECT_GE(static_cast<double>(letters(pseudo)), 1.4 * static_cast<double>(letters(message)))
            << message;
    }
}

// --- the designs in another language ---------------------------------------------------------

// The texts of the English designs that stay as they are in every language: numbers, readouts,
// addresses and the maker's texts.
bool StaysAsDesigned(const WindowDesign& design, const Control& control) {
    // Window and control name together, since names like Label3 occur in several windows.
    static const std::set<std::string> maker{
        "frmWelcome.Label3",       "frmWelcome.Label4",     "frmWelcome.Label1", "frmHelp1.Label6",
        "frmHelp1.Label7",         "frmHelp1.Label8",       "frmHelp1.Label9",   "frmAbout.lblTitle",
        "frmAbout.lblDescription", "frmAbout.lblDisclaimer"};
    // The last condition holds for texts of digits and blanks, such as " 0000000000", and also for
    // an empty text, where there is nothing to find.
    return control.kind == ControlKind::Link || maker.contains(design.name + "." + control.name) ||
           control.text.find_first_not_of("0123456789 ") == std::string::npos;
}

// The pseudo-language puts each translation in brackets, so their absence shows a text that was
// never looked up.
bool IsPseudo(std::string_view text) {
    return text.starts_with('[') && text.ends_with(']');
}

TEST(TranslatedDesignTest, EveryTextIsLookedUpExceptNumbersAddressesAndTheMakersTexts) {
    // Pairs each English design with its pseudo-language twin. Pointers are enough because a
    // design, once built, is kept for the whole run.
    std::vector<std::pair<const WindowDesign*, const WindowDesign*>> pairs{
        {&FrameDesign(EnglishLanguage), &FrameDesign("qps")}};
    for (const ChildKind kind : AllChildKinds) {
        pairs.emplace_back(&DesignOf(kind, EnglishLanguage), &DesignOf(kind, "qps"));
    }
    for (const auto& [english, pseudo] : pairs) {
        SCOPED_TRACE(english->name);
        EXPECT_TRUE(IsPseudo(pseudo->caption)) << pseudo->caption;
        // Sizes are asserted first because the loops below rely on both designs having the same
        // items at the same indexes.
        ASSERT_EQ(pseudo->menu.size(), english->menu.size());
        for (const MenuItem& item : pseudo->menu) {
            EXPECT_TRUE(IsPseudo(item.caption)) << item.caption;
        }
        ASSERT_EQ(pseudo->controls.size(), english->controls.size());
        for (std::size_t i = 0; i < english->controls.size(); ++i) {
            const Control& e = english->controls[i];
            const Control& p = pseudo->controls[i];
            SCOPED_TRACE(e.name);
            if (StaysAsDesigned(*english, e)) {
                // The opposite failure matters as well: a number, an address or a maker's text
                // that comes back changed was looked up by mistake.
                EXPECT_EQ(p.text, e.text);
            } else if (!e.text.empty()) {
                EXPECT_TRUE(IsPseudo(p.text)) << p.text;
            }
            for (const auto& [en, ps] : {std::pair{&e.toolTip, &p.toolTip},
                                         std::pair{&e.accessibleDescription, &p.accessibleDescription}}) {
                // An empty text must stay empty. Looking it up could put words on a control that
                // has none.
                EXPECT_TRUE(en->empty() ? ps->empty() : IsPseudo(*ps)) << *ps;
            }
            EXPECT_EQ(p.accessibleName.empty(), e.accessibleName.empty());
            // A link's accessible name is its address, which is not translated, so only the other
            // controls must show brackets.
            if (e.kind != ControlKind::Link && !e.accessibleName.empty()) {
                EXPECT_TRUE(IsPseudo(p.accessibleName)) << p.accessibleName;
            }
        }
    }
}

TEST(TranslatedDesignTest, TheGermanBoardSpeaksGermanWithTheSameControls) {
    const WindowDesign& german = DesignOf(ChildKind::Board, "de");
    const WindowDesign& english = DesignOf(ChildKind::Board, EnglishLanguage);
    EXPECT_EQ(german.caption, "Binäres Zahlensystem");
    EXPECT_EQ(german.ControlNamed("Label6").text, "Binärwert:");
    EXPECT_EQ(german.ControlNamed("Label7").text, "Dezimalwert:");
    EXPECT_EQ(german.ControlNamed("Command33").text, "Löschen");
    EXPECT_EQ(german.ControlNamed("Command5").accessibleName, "Schalter 5, Stellenwert 16, aus");
    EXPECT_EQ(german.ControlNamed("Picture5").toolTip, "Schalter 5: 2^4 = 16");
    EXPECT_EQ(german.ControlNamed("Picture5").accessibleName, "Lampe 5, aus");
    EXPECT_EQ(german.ControlNamed("Label8").accessibleDescription, "Dezimalwert");
    // The readout keeps its digits while its description is translated, because the digits are the
    // value and not words.
    EXPECT_EQ(german.ControlNamed("Label8").text, " 0000000000");
    EXPECT_EQ(german.ControlNamed("Label13").text, "32");
    ASSERT_EQ(german.controls.size(), english.controls.size());
    for (std::size_t i = 0; i < german.controls.size(); ++i) {
        const Control& g = german.controls[i];
        const Control& e = english.controls[i];
        EXPECT_EQ(g.name, e.name);
        // A language may change texts only. Position, tab order and command come out the same, so
        // code that finds a control by name or index works in any language.
        EXPECT_EQ(g.rect, e.rect) << e.name;
        EXPECT_EQ(g.tabIndex, e.tabIndex) << e.name;
        EXPECT_TRUE(g.command == e.command) << e.name;
    }
    EXPECT_EQ(&DesignOf(ChildKind::Board, "de"), &german); // built once for the run
}

TEST(TranslatedDesignTest, MenusCaptionsAndButtonsOfEachWindow) {
    std::vector<std::string> menu;
    for (const MenuItem& item : FrameDesign("de").menu) {
        menu.push_back(item.caption);
    }
    // The frame's "Exit" is "Beenden" here, while the help window's "Exit" is "Schließen" below:
    // the two menus look it up with different contexts.
    EXPECT_EQ(menu, (std::vector<std::string>{"Start", "Hilfe", "Info", "Beenden"}));
    EXPECT_EQ(FrameDesign("fr").caption, "Nombres binaires");
    EXPECT_EQ(DesignOf(ChildKind::Help, "de").menu.at(0).caption, "Schließen");
    EXPECT_EQ(DesignOf(ChildKind::Welcome, "uk").caption, "Ласкаво просимо");
    const WindowDesign& about = DesignOf(ChildKind::About, "de");
    // The title comes from MakerInfo and is put into the translated caption as an argument, so the
    // expected text is assembled the same way and follows a change of title.
    EXPECT_EQ(about.caption, std::string("Über ") + MakerInfo::ApplicationTitle);
    EXPECT_EQ(about.ControlNamed("cmdSysInfo").text, "&Systeminfo...");
    EXPECT_EQ(about.ControlNamed("lblVersion").text, "Version 2.0.0");
    EXPECT_EQ(about.ControlNamed("lblTitle").text, MakerInfo::ApplicationTitle);
    EXPECT_EQ(DesignOf(ChildKind::Help, "fr").ControlNamed("Label4").text,
              std::string("4. Ce programme a été conçu par ") + MakerInfo::Name + ".");
    EXPECT_EQ(DesignOf(ChildKind::Welcome, "es").ControlNamed("Label5").text, "Versión 2.0");
}

TEST(TranslatedDesignTest, EnglishDesignsStayAsTheyWereWhateverLanguageIsCurrent) {
    // The address is kept, not a copy, so the comparisons below can tell whether the same object
    // is handed out again.
    const WindowDesign* english = &DesignOf(ChildKind::Board);
    EXPECT_EQ(english, &DesignOf(ChildKind::Board, EnglishLanguage));
    EXPECT_EQ(english, &DesignOf(ChildKind::Board, "xx")); // no catalogue: English
    EXPECT_EQ(&FrameDesign(), &FrameDesign("C"));
    {
        const LanguageScope german("de");
        EXPECT_EQ(DesignOf(ChildKind::Board).caption, "Binäres Zahlensystem");
        // Window names are identifiers and are not translated, so finding a kind by name must work
        // whatever the language.
        EXPECT_EQ(ChildKindNamed("frmlights"), ChildKind::Board);
    }
    // After the scope the default is English again, and it is the very object from before: the
    // German design was built beside it and did not replace it.
    EXPECT_EQ(&DesignOf(ChildKind::Board), english);
    EXPECT_EQ(english->caption, "Binary Number System");
    EXPECT_EQ(english->ControlNamed("Label7").text, "Decimal  Value:");
    EXPECT_EQ(english->ControlNamed("Command5").accessibleName, "Switch 5, weight 16, off");
}

// --- the board's phrases and the command line ------------------------------------------------

TEST(TranslatedDesignTest, BoardPhrasesTranslateTheBoardsTextsAndLeaveItsDigits) {
    const BoardForm::Phrases& french = BoardForm::PhrasesOf("fr");
    EXPECT_EQ(french.BoardText(SwitchOnCaption), "Marche");
    EXPECT_EQ(french.BoardText(SwitchOffCaption), "Arrêt");
    EXPECT_EQ(french.BoardText(HexLimitMessage), "Désolé, ce nombre est trop grand pour être converti.");
    // The messages for the hexadecimal and the octal limit both come out as the same French
    // sentence.
    EXPECT_EQ(french.BoardText(OctalLimitMessage), french.BoardText(HexLimitMessage));
    // Whatever is not one of the board's own messages, digits above all, passes through unchanged,
    // blanks included. The board's text can therefore be handed over without first asking what it
    // is.
    EXPECT_EQ(french.BoardText(" 16"), " 16");
    EXPECT_EQ(french.BoardText("00000000000000000000000000010000"), "00000000000000000000000000010000");
    EXPECT_EQ(french.SwitchAccessibleName(5, true), "Interrupteur 5, poids 16, en marche");
    EXPECT_EQ(french.LampAccessibleName(32, true), "Lampe 32, allumée");
    EXPECT_EQ(french.WeightText(32), "Interrupteur 32\u00a0: 2^31 = 2147483648");
    // The phrases of a language are kept like the designs, so a reference to them stays good and
    // asking again costs no new look-ups.
    EXPECT_EQ(&BoardForm::PhrasesOf("fr"), &french);
    const BoardForm::Phrases& english = BoardForm::PhrasesOf(EnglishLanguage);
    EXPECT_EQ(english.BoardText(SwitchOnCaption), "On");
    EXPECT_EQ(english.BoardText(HexLimitMessage), HexLimitMessage);
    {
        // CurrentPhrases follows the language in force, so it speaks Polish within this block and
        // English after it. A caller that keeps the reference across a change of language keeps
        // the old phrases.
        const LanguageScope polish("pl");
        EXPECT_EQ(CurrentPhrases().SwitchAccessibleName(2, false), "Przełącznik 2, waga 2, wyłączony");
    }
    EXPECT_EQ(CurrentPhrases().SwitchAccessibleName(2, false), "Switch 2, weight 2, off");
}

TEST(TranslatedDesignTest, CommandLineTexts) {
    EXPECT_EQ(AppInfo::UnexpectedArgumentText("x"), "unexpected argument 'x'");
    EXPECT_EQ(AppInfo::UnknownOptionText("colour"), "Unknown option 'colour'.");
    EXPECT_EQ(AppInfo::MissingValueText("-display"), "Missing value after '-display'.");
    EXPECT_EQ(AppInfo::UnexpectedValueText("--help"), "Unexpected value after '--help'.");
    EXPECT_EQ(AppInfo::TryHelpText(), "Try 'tavolin --help'.");
    // Only the first line is compared, with a search that can match nowhere but at the start, so
    // the option texts below it may change.
    EXPECT_EQ(AppInfo::UsageText().rfind("Usage: tavolin [--help] [--version]\n", 0), 0U);
    EXPECT_EQ(LinkActionDescription(), "Opens the address in the web browser");
    EXPECT_EQ(LinkActionName(), "Jump");
    EXPECT_EQ(MessageBoxButtonText(), "OK");
    const LanguageScope german("de");
    // The answer depends on the build, so each one checks its own half. What comes after the
    // branch is shown by the page too and must be translated in both.
    if (CataloguesHoldDesktopTexts()) {
        EXPECT_EQ(AppInfo::UsageText().rfind("Aufruf: tavolin [--help] [--version]\n", 0), 0U);
        EXPECT_EQ(AppInfo::UnexpectedArgumentText("--colour"), "unerwartetes Argument „--colour“");
        EXPECT_EQ(AppInfo::UnknownOptionText("colour"), "Unbekannte Option „colour“.");
        EXPECT_EQ(AppInfo::MissingValueText("-display"), "Fehlender Wert nach „-display“.");
        EXPECT_EQ(AppInfo::UnexpectedValueText("--help"), "Unerwarteter Wert nach „--help“.");
        EXPECT_EQ(AppInfo::TryHelpText(), "Mehr erfahren Sie mit „tavolin --help“.");
    } else {
        // The page has no command line: its catalogues leave these out, and they stay English.
        EXPECT_EQ(AppInfo::UsageText().rfind("Usage: tavolin [--help] [--version]\n", 0), 0U);
        EXPECT_EQ(AppInfo::TryHelpText(), "Try 'tavolin --help'.");
    }
    EXPECT_EQ(LinkActionDescription(), "Öffnet die Adresse im Webbrowser");
    EXPECT_EQ(LinkActionName(), "Springen");
    // Opened while German is still in force. Scopes end in reverse order, so this one gives way to
    // German first and German then to English.
    const LanguageScope turkish("tr");
    EXPECT_EQ(MessageBoxButtonText(), "Tamam");
}

// What the program prints for whoever started it, in English exactly and in the learner's language.
TEST(TranslatedDesignTest, LinesForWhoeverStartedTheProgram) {
    EXPECT_EQ(AppInfo::UnreachableDisplayText(":9", "wayland-1"),
              "cannot open a window: no display \":9\" or \"wayland-1\" could be reached");
    // The number of seconds is an argument and goes into the sentence as a digit.
    EXPECT_EQ(AppInfo::SilentDisplayText(":9", 5),
              "cannot open a window: the display \":9\" did not answer within 5 seconds");
    // With no reason given, the sentence ends after the stream's name and leaves no empty brackets
    // or trailing colon.
    EXPECT_EQ(AppInfo::OutputFailedText(""), "cannot write to the standard output");
    EXPECT_EQ(AppInfo::LampPictureText("/opt/red.bmp", "not a BMP file"),
              "cannot read the lamp picture /opt/red.bmp (not a BMP file); showing the built-in one");
    const LanguageScope german("de");
    // The expected text depends on the build, since only the desktop program reports a display it
    // cannot reach. The lamp picture's message below has no such case: the page shows it as well,
    // so it is German in both builds.
    EXPECT_EQ(
        AppInfo::UnreachableDisplayText(":9", "wayland-1"),
        CataloguesHoldDesktopTexts()
            ? "Fenster kann nicht geöffnet werden: weder das Display „:9“ noch „wayland-1“ ist erreichbar"
            : "cannot open a window: no display \":9\" or \"wayland-1\" could be reached");
    EXPECT_EQ(AppInfo::LampPictureText("/opt/red.bmp", "x"),
              "Lampenbild /opt/red.bmp kann nicht gelesen werden (x); das eingebaute wird angezeigt");
}

// The toolkit's texts: its own English, the catalogue's translation, and the end of the maximized
// caption, which follows the caption's translation. The page draws no toolkit's parts: its program
// has no translations of them.
TEST(TranslatedDesignTest, ToolkitTextsAndTheMaximizedCaption) {
    // The part is needed along with the text: the same words asked for under Keys give no value,
    // which leaves the wording to the toolkit.
    EXPECT_EQ(TranslateToolkitText(ToolkitPart::ChildWindow, "Stay on &Top"), "Stay on &Top");
    EXPECT_EQ(TranslateToolkitText(ToolkitPart::ChildWindow, "- [{1}]"), "- [{1}]");
    // The second name is put into the pattern "- [{1}]" and joined to the frame's caption with a
    // blank.
    EXPECT_EQ(MaximizedCaption("Binary Numbers", "Help"), "Binary Numbers - [Help]");
    // A text of another part, or none of ours, is the toolkit's to say.
    EXPECT_EQ(TranslateToolkitText(ToolkitPart::Keys, "Stay on &Top"), std::nullopt);
    EXPECT_EQ(TranslateToolkitText(ToolkitPart::ScrollBar, "Shade"), std::nullopt);
    const LanguageScope german("de");
    if (!CataloguesHoldDesktopTexts()) {
        // A text of ours without a translation still returns its English wording and not an empty
        // optional, so the caller can tell it from a text that is the toolkit's own.
        EXPECT_EQ(TranslateToolkitText(ToolkitPart::ChildWindow, "Stay on &Top"), "Stay on &Top");
        EXPECT_EQ(TranslateToolkitText(ToolkitPart::Keys, "Ctrl"), "Ctrl");
        // The rest needs the translations that this build leaves out.
        return;
    }
    EXPECT_EQ(TranslateToolkitText(ToolkitPart::ChildWindow, "Stay on &Top"), "Im Vordergrund &bleiben");
    EXPECT_EQ(TranslateToolkitText(ToolkitPart::Keys, "Ctrl"), "Strg");
    EXPECT_EQ(MaximizedCaption("Binärzahlen", "Hilfe"), "Binärzahlen - [Hilfe]");
    // German puts the same brackets and dash round the caption as English. The pseudo-language
    // changes the pattern itself, so only here can it be seen that the caption takes the
    // translated one.
    const LanguageScope pseudo("qps");
    const std::string caption = MaximizedCaption("F", "C");
    const std::optional<std::string> end = TranslateToolkitText(ToolkitPart::ChildWindow, "- [{1}]");
    // The value is read two lines below, so an empty optional must end the test here.
    ASSERT_TRUE(end.has_value());
    EXPECT_NE(caption, "F - [C]");
    // Fills the translated pattern with the same argument and expects to find it in the caption.
    // The two must match letter for letter for code that recognises the end of a maximized
    // caption.
    EXPECT_NE(caption.find(FillPlaceholders(*end, {"C"})), std::string::npos) << caption << " / " << *end;
}

} // namespace
