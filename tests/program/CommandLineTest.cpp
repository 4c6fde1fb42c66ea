// SPDX-License-Identifier: MIT
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "forms/Language.h"
#include "program/CommandLine.h"
#include "tests/common/LanguageScope.h"

namespace {

using Action = CommandLineRequest::Action;

// Names stand here without dashes; the rows write them with one or two, as in "-platform" and
// "--display". An option in this list takes the next argument as its value even when that looks
// like an option: {"-display", "--help"} runs with display "--help".
constexpr std::array<std::string_view, 2> Valued{"platform", "display"};
constexpr std::array<std::string_view, 1> Flags{"reverse"};

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    // Compared on every row, so it has to stay empty where nothing is refused.
    std::string problem; // Refuse: the reason, in English
    std::string display; // the display the window system is to take
};

// GoogleTest finds this through the namespace of CommandLineCase, so it must stay beside the type;
// without it a failing row would be shown as raw bytes.
void PrintTo(const CommandLineCase& row, std::ostream* out) {
    *out << row.name;
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AsksForWhatTheArgumentsSay) {
    const CommandLineCase& row = GetParam();
    const CommandLineRequest request = ReadCommandLine(row.arguments, {Valued, Flags});
    EXPECT_EQ(request.action, row.action);
    EXPECT_EQ(request.problem, row.problem);
    EXPECT_EQ(request.WindowSystemValue("display"), row.display);
}

// Long and Sixty must stay above Cases, which builds strings from them while the file's globals
// are initialised in order of definition.
const std::string Long(122880, 'a');
// What is left of Long in a message: 60 characters, then an ellipsis. The dashes of an option are
// not counted, so "--" + Long also shows 60 letters.
const std::string Sixty(60, 'a');

// Order matters among problems but not between help and version: "--version --help" gives Help,
// while "stray --bogus" reports only the stray argument and "--bogus --help" is refused. After
// "--", even "--help" counts as a stray argument.
const CommandLineCase Cases[] = {
    {"Nothing", {}, Action::Run, "", ""},
    {"Help", {"--help"}, Action::Help, "", ""},
    {"HelpWithOneDash", {"-h"}, Action::Help, "", ""},
    {"Version", {"-version"}, Action::Version, "", ""},
    {"HelpBeforeVersion", {"--version", "--help"}, Action::Help, "", ""},
    {"WindowSystemOptions", {"-platform", "xcb", "--display", ":1", "-reverse"}, Action::Run, "", ":1"},
    {"LastDisplayCounts", {"-display", ":1", "-display", ":2"}, Action::Run, "", ":2"},
    // The window system reads a value only as the argument after its option.
    {"DisplayWithEqualsNotPassedOn", {"--display=:3"}, Action::Run, "", ""},
    {"ValueThatLooksLikeAnOption", {"-display", "--help"}, Action::Run, "", "--help"},
    {"UnknownOption", {"--bogus"}, Action::Refuse, "Unknown option 'bogus'.", ""},
    {"UnknownOptionWithValue", {"-bogus=1"}, Action::Refuse, "Unknown option 'bogus'.", ""},
    {"MissingValue", {"-platform", "xcb", "-display"}, Action::Refuse, "Missing value after '-display'.", ""},
    {"FlagWithValue", {"--help=yes"}, Action::Refuse, "Unexpected value after '--help'.", ""},
    {"WindowSystemFlagWithValue", {"-reverse=1"}, Action::Refuse, "Unexpected value after '-reverse'.", ""},
    {"Stray", {"stray"}, Action::Refuse, "unexpected argument 'stray'", ""},
    {"Dash", {"-"}, Action::Refuse, "unexpected argument '-'", ""},
    {"Empty", {""}, Action::Refuse, "unexpected argument ''", ""},
    {"OptionAfterDoubleDash", {"--", "--help"}, Action::Refuse, "unexpected argument '--help'", ""},
    {"FirstProblemCounts", {"stray", "--bogus"}, Action::Refuse, "unexpected argument 'stray'", ""},
    {"ProblemBeforeHelp", {"--bogus", "--help"}, Action::Refuse, "Unknown option 'bogus'.", ""},
    {"LongArgumentCut", {Long}, Action::Refuse, "unexpected argument '" + Sixty + "\u2026'", ""},
    {"LongOptionCut", {"--" + Long}, Action::Refuse, "Unknown option '" + Sixty + "\u2026'.", ""},
    {"LineBreakEscaped", {"two\nlines"}, Action::Refuse, "unexpected argument 'two\\nlines'", ""},
};

// Row names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, CommandLineTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CommandLineCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CommandLineLanguageTest, RefusesInTheLearnersLanguage) {
    // Has to be alive while ReadCommandLine runs, since the problem comes back as text already in
    // the chosen language.
    const LanguageScope german("de");
    const std::vector<std::string> arguments{"--bogus"};
    // The page has no command line, and its catalogues leave the command line's texts out.
    EXPECT_EQ(ReadCommandLine(arguments, {Valued, Flags}).problem,
              CataloguesHoldDesktopTexts() ? "Unbekannte Option „bogus“." : "Unknown option 'bogus'.");
}

} // namespace
