// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/Language.h"
#include "platform/LanguageSettings.h"
#include "program/UserLanguage.h"

namespace {

// Sets the process's environment for one test and puts it back afterwards.
class Environment {
public:
    Environment() = default;
    // A saved nullopt unsets the variable again. Each name is saved once, so the order of
    // restoring doesn't matter.
    ~Environment() {
        for (const auto& [name, value] : m_saved) {
            Set(name, value);
        }
    }
    // A copy would put the same variables back a second time, when its own lifetime ended.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    Environment(Environment&&) = delete;
    Environment& operator=(Environment&&) = delete;

    // Only the first change of a name saves its old value. If LANGUAGE went to "xx:uk" and was
    // then removed, a second entry would hold "xx:uk", and the destructor, going front to back,
    // would leave that behind.
    void Change(const std::string& name, const std::optional<std::string>& value) {
        if (std::none_of(m_saved.begin(), m_saved.end(),
                         [&name](const auto& s) { return s.first == name; })) {
            const char* old = std::getenv(name.c_str()); // NOLINT(concurrency-mt-unsafe): one thread
            // Null means unset, which is kept apart from an empty value. The text is copied
            // because the Set below may invalidate the pointer from getenv.
            m_saved.emplace_back(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
        }
        Set(name, value);
    }

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
        // An empty value removes the variable.
        _putenv_s(name.c_str(), value.value_or("").c_str());
#else
        if (value) {
            setenv(name.c_str(), value->c_str(), 1); // NOLINT(concurrency-mt-unsafe): one thread
        } else {
            unsetenv(name.c_str()); // NOLINT(concurrency-mt-unsafe): one thread
        }
#endif
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

#ifdef _WIN32

// Windows: LANGUAGE, then the user's display languages from the system itself.
TEST(UserLanguageTest, LanguageVariableThenTheDisplayLanguages) {
    Environment environment;
    // The list is tried from the left: "xx" is passed over and "uk" is taken.
    environment.Change("LANGUAGE", "xx:uk");
    EXPECT_EQ(UserLanguage(), "uk");
    environment.Change("LANGUAGE", std::nullopt);
    const LanguageSettings settings = ReadLanguageSettings();
    EXPECT_TRUE(settings.language.empty());
    ASSERT_FALSE(settings.displayLanguages.empty());
    for (const std::string& tag : settings.displayLanguages) {
        ASSERT_GE(tag.size(), 2U);
        // The cast matters because isalpha is undefined for a negative char.
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(tag[0])) != 0) << tag;
    }
    const std::string_view chosen = UserLanguage();
    // The display languages depend on the machine, so the test accepts English or any language
    // with a nonzero slot.
    EXPECT_TRUE(chosen == EnglishLanguage || LanguageSlot(chosen) != 0) << chosen;
}

#else

// Linux: the variables gettext reads, as ChooseLanguage weighs them.
TEST(UserLanguageTest, TheVariablesGettextReads) {
    Environment environment;
    // Clears all four first, so that the settings of the machine running the test can't decide the
    // result.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.Change(name, std::nullopt);
    }
    EXPECT_EQ(UserLanguage(), "en");
    // From here each variable set outranks those before it, which stay set: LANG gives "pt_BR",
    // LC_MESSAGES turns it to "el", and LANGUAGE to "tr".
    environment.Change("LANG", "pt_BR.UTF-8");
    EXPECT_EQ(UserLanguage(), "pt_BR");
    environment.Change("LC_MESSAGES", "el_GR.UTF-8");
    EXPECT_EQ(UserLanguage(), "el");
    environment.Change("LANGUAGE", "tr:de");
    EXPECT_EQ(UserLanguage(), "tr");
    // LC_ALL as "C" gives English even though LANGUAGE still holds "tr:de".
    environment.Change("LC_ALL", "C");
    EXPECT_EQ(UserLanguage(), "en");
    const LanguageSettings settings = ReadLanguageSettings();
    // The settings hold the raw values, with the whole list and the encoding suffixes that
    // UserLanguage leaves out of its answer.
    EXPECT_EQ(settings.language, "tr:de");
    EXPECT_EQ(settings.lcAll, "C");
    EXPECT_EQ(settings.lcMessages, "el_GR.UTF-8");
    EXPECT_EQ(settings.lang, "pt_BR.UTF-8");
    EXPECT_TRUE(settings.displayLanguages.empty());
}

#endif

} // namespace
