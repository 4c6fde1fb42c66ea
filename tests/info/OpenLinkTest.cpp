// SPDX-License-Identifier: MIT
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "info/OpenLink.h"
#include "platform/Shell.h"

namespace {

// Notes each address instead of opening it, so no browser starts during the tests.
class RecordingShell : public Shell {
public:
    void Open(const std::string& address) override { opened.push_back(address); }

    std::vector<std::string> opened;
};

struct LinkCase {
    std::string name;
    std::string text;
    bool handedOn;
};

// Found by the test framework through its name, so that a failing case is shown by its name.
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OpenLinkTest, HandsOnlyWebAddressesToTheShell) {
    const LinkCase& c = GetParam();
    RecordingShell shell;

    EXPECT_EQ(OpenLink(shell, c.text), c.handedOn);

    // Comparing the whole list checks three things at once: a web address is opened exactly once,
    // its text is passed on unchanged, and a refused one never reaches the shell.
    const std::vector<std::string> expected =
        c.handedOn ? std::vector<std::string>{c.text} : std::vector<std::string>{};
    EXPECT_EQ(shell.opened, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, OpenLinkTest,
    ::testing::Values(
        LinkCase{"Https", "https://tavolin.example.org/", true},
        LinkCase{"Http", "http://tavolin.example.org/other.html", true},
        LinkCase{"SchemeInCapitals", "HTTPS://TAVOLIN.EXAMPLE.ORG/", true}, LinkCase{"Empty", "", false},
        LinkCase{"SchemeAlone", "https://", false}, LinkCase{"NoScheme", "tavolin.example.org", false},
        LinkCase{"LeadingBlank", " https://tavolin.example.org/", false},
        LinkCase{"LocalFile", "file:///etc/passwd", false},
        LinkCase{"WindowsProgram", "C:\\Windows\\System32\\calc.exe", false},
        LinkCase{"ProgramByName", "calc.exe", false}, LinkCase{"PosixProgram", "/usr/bin/xterm", false},
        LinkCase{"Script", "javascript:alert(1)", false},
        LinkCase{"Mail", "mailto:someone@example.org", false}, LinkCase{"Ftp", "ftp://example.org/", false},
        LinkCase{"SchemeOnlyStartsAlike", "httpsx://example.org/", false},
        LinkCase{"SchemeWithoutSlashes", "https:example.org", false}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

} // namespace
