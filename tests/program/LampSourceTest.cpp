// SPDX-License-Identifier: MIT
// The line a lamp picture that cannot be used gets, once a run: in English exactly, and in the
// learner's language with its reason translated too.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/LampSource.h"
#include "tests/common/BmpWriter.h"
#include "tests/common/LanguageScope.h"

namespace {

struct LampLineCase {
    const char* name;
    const char* language;
    // No value and an empty string differ: without a value Keep is not called at all, while an
    // empty string is kept as a file of no bytes.
    std::optional<std::string> file; // none: the face has no such file
    const char* line;                // @ for the file
};

void PrintTo(const LampLineCase& row, std::ostream* out) {
    *out << row.name;
}

// Picks the malformed picture by name from the shared set. If no entry has that name the result is
// empty, and the row that uses it then tests an empty file instead of a zero mask.
const std::string MasksOfZero = [] {
    for (const NamedBmp& file : MalformedBmps()) {
        if (std::string(file.name) == "MasksOfZero") {
            return file.bytes;
        }
    }
    return std::string();
}();

class LampLineTest : public ::testing::TestWithParam<LampLineCase> {};

TEST_P(LampLineTest, NamesTheFileAndWhyInTheLearnersLanguage) {
    const LampLineCase& row = GetParam();
    const LanguageScope language(row.language);
    // Declared before lamps because the callback holds a reference to it and must not outlive it.
    std::vector<std::string> lines;
    LampSource lamps(
        "lamps", [&lines](const std::string& line) { lines.push_back(line); }, LampSource::From::Kept);
    if (row.file) {
        // The flag has to be the same in Keep, Read and PathOf, so that all three speak of one
        // picture.
        lamps.Keep(true, std::vector<unsigned char>(row.file->begin(), row.file->end()));
    }
    lamps.Read(true, 19, 19);
    // The second read of the same picture must add no line; the size check below expects exactly
    // one.
    lamps.Read(true, 19, 19);
    // The path as the system writes it, at the @.
    std::string line = row.line;
    // Each row's line needs an @: without one, find returns npos and replace throws
    // std::out_of_range.
    line.replace(line.find('@'), 1, lamps.PathOf(true));
    // ASSERT ends the test here on a wrong count, as front() on an empty vector is undefined.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines.front(), line);
}

// Lines are compared exactly, so the no-break space before the French semicolon counts; a plain
// space there would fail.
INSTANTIATE_TEST_SUITE_P(
    Lamps, LampLineTest,
    ::testing::Values(
        LampLineCase{"MissingInEnglish", "en", std::nullopt,
                     "tavolin: cannot read the lamp picture @ (there is no such file); showing the "
                     "built-in one"},
        LampLineCase{"MissingInGerman", "de", std::nullopt,
                     "tavolin: Lampenbild @ kann nicht gelesen werden (die Datei existiert nicht); das "
                     "eingebaute wird angezeigt"},
        LampLineCase{"NotABmpInFrench", "fr", std::string("GIF89a and more bytes than a header needs"),
                     "tavolin: impossible de lire l’image de lampe @ (ce n’est pas un fichier "
                     "BMP)\u00a0; l’image intégrée est affichée"},
        LampLineCase{"ZeroMaskInGerman", "de", MasksOfZero,
                     "tavolin: Lampenbild @ kann nicht gelesen werden (die Rotmaske ist null); das "
                     "eingebaute wird angezeigt"}),
    [](const ::testing::TestParamInfo<LampLineCase>& info) { return std::string(info.param.name); });

} // namespace
