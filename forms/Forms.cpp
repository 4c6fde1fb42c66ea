// SPDX-License-Identifier: MIT
#include "forms/Forms.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>

#include "board/BoardState.h"
#include "board/Digits.h"
#include "board/Module1.h"
#include "forms/Language.h"
#include "forms/MakerInfo.h"
#include "forms/designs/Parts.h"

// Looks up controls in a window's design, hands out the designs and phrases for a language, and
// words what the program says on the command line and to a screen reader. Designs and phrases come
// by reference from OncePerLanguage, and callers that name no language get the current one. The
// board's controls are found by name once, and Places then keeps their indices. Command-line text
// passes through ShownArgument before it enters a message. Several tables are indexed by an
// enumeration's value, so their order has to follow that enumeration.
const Control& WindowDesign::ControlNamed(std::string_view controlName) const {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [controlName](const Control& c) { return c.name == controlName; });
    if (found == controls.end()) {
        throw std::out_of_range("the window " + name + " has no control " + std::string(controlName));
    }
    return *found;
}

// Goes by the control's address, not its content: an equal copy of a control is refused with
// std::out_of_range.
std::size_t WindowDesign::IndexOf(const Control& control) const {
    // std::less orders any two pointers, whereas the built-in < promises nothing for pointers into
    // different arrays.
    const std::less<> before;
    // The test for empty comes first because back() must not be called on an empty vector.
    if (controls.empty() || before(&control, controls.data()) || !before(&control, &controls.back() + 1)) {
        throw std::out_of_range("the control " + control.name + " is not one of the window " + name + "'s");
    }
    return static_cast<std::size_t>(&control - controls.data());
}

// The pointers lead into controls, so they hold only while that vector is left unchanged.
std::vector<const Control*> WindowDesign::TabOrder() const {
    std::vector<const Control*> stops;
    for (const Control& c : controls) {
        if (c.tabIndex >= 0) {
            stops.push_back(&c);
        }
    }
    // Stable, so that controls sharing a tab index keep their order in the design.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    return stops;
}

// If several controls carry the flag, the first in the design wins; the same goes for
// CancelButton.
const Control* WindowDesign::DefaultButton() const {
    const auto found =
        std::find_if(controls.begin(), controls.end(), [](const Control& c) { return c.isDefault; });
    return found == controls.end() ? nullptr : &*found;
}

const Control* WindowDesign::CancelButton() const {
    const auto found =
        std::find_if(controls.begin(), controls.end(), [](const Control& c) { return c.isCancel; });
    return found == controls.end() ? nullptr : &*found;
}

const WindowDesign& FrameDesign() {
    return FrameDesign(CurrentLanguage());
}

const WindowDesign& FrameDesign(std::string_view language) {
    return DesignParts::OncePerLanguage<WindowDesign>(
        language, [](std::string_view code) { return DesignParts::BuildFrame(DesignParts::Words(code)); });
}

const WindowDesign& DesignOf(ChildKind kind) {
    return DesignOf(kind, CurrentLanguage());
}

const WindowDesign& DesignOf(ChildKind kind, std::string_view language) {
    using Designs = std::array<WindowDesign, AllChildKinds.size()>;
    const auto& designs = DesignParts::OncePerLanguage<Designs>(language, [](std::string_view code) {
        const DesignParts::Words tr(code);
        // The order must be that of ChildKind, whose value picks the design below; a new kind
        // needs its design at the same place.
        return Designs{DesignParts::BuildWelcome(tr), DesignParts::BuildBoard(tr), DesignParts::BuildHelp(tr),
                       DesignParts::BuildAbout(tr)};
    });
    return designs.at(static_cast<std::size_t>(kind));
}

std::string_view LinkActionName() {
    return Translate("Jump");
}

std::string_view LinkActionDescription() {
    return Translate("Opens the address in the web browser");
}

std::string_view MessageBoxButtonText() {
    return Translate("OK");
}

std::string_view CloseBoxName() {
    return Translate("Close");
}

std::string_view AppInfo::Title() {
    return MakerInfo::ApplicationTitle;
}

std::string AppInfo::VersionText() {
    return std::to_string(MakerInfo::VersionMajor) + "." + std::to_string(MakerInfo::VersionMinor) + "." +
           std::to_string(MakerInfo::VersionRevision);
}

std::string AppInfo::UsageText() {
    return FillPlaceholders(
        Translate("Usage: {1} [--help] [--version]\n"
                  "Shows a board of 32 lamps, one for each bit of a whole number, and the number they form\n"
                  "in binary, decimal, hexadecimal and octal.\n"
                  "\n"
                  "  --help     show this text and end\n"
                  "  --version  show the program's version and end\n"),
        {ProgramName});
}

namespace {

// The code point that the well-formed UTF-8 sequence at the start of text encodes, and its length;
// a length of 0 where text starts with no such sequence.
std::pair<char32_t, std::size_t> FirstCodePoint(std::string_view text) {
    // Plain char may be signed, and then a byte such as 0xE2 would compare as negative.
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Needs a text that is not empty; the loop in ShownArgument sees to that.
    const unsigned char lead = byte(0);
    if (lead < 0x80U) {
        return {lead, 1};
    }
    // The length the lead byte gives, and the least code point of that length (shorter is overlong).
    const std::size_t length = lead >= 0xC2U && lead <= 0xDFU   ? 2
                               : lead >= 0xE0U && lead <= 0xEFU ? 3
                               : lead >= 0xF0U && lead <= 0xF4U ? 4
                                                                : 0;
    // Length 0 covers continuation bytes, the leads 0xC0 and 0xC1 that could only begin overlong
    // forms, and those above 0xF4. A sequence cut off by the end of the text fails here too,
    // before its missing bytes are read.
    if (length == 0 || text.size() < length) {
        return {0, 0};
    }
    // Keeps the lead's payload bits: the mask is 0x1F for two bytes, 0x0F for three and 0x07 for
    // four. For E2 80 A6 the point starts at 2, becomes 0x80 and ends as 0x2026.
    char32_t point = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return {0, 0};
        }
        point = (point << 6U) | (byte(i) & 0x3FU);
    }
    // Indexed by length, which is 2 to 4 here; the first two entries only fill up. E0 80 80, for
    // example, decodes to 0, below the 0x800 its length requires, and is refused as overlong.
    constexpr std::array<char32_t, 5> Least{0, 0, 0x80, 0x800, 0x10000};
    if (point < Least.at(length) || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return {0, 0};
    }
    return {point, length};
}

std::string Escaped(const char* format, unsigned value) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

} // namespace

// Makes a user's argument printable on one line: control characters and bytes that are not UTF-8
// appear as escapes, the rest as it stands.
std::string AppInfo::ShownArgument(std::string_view argument) {
    constexpr std::size_t MaxCharacters = 60;
    std::string shown;
    std::size_t characters = 0;
    while (!argument.empty()) {
        // Tested only while text remains, so exactly 60 characters are shown whole and the
        // ellipsis comes with the 61st.
        if (characters == MaxCharacters) {
            return shown + "\u2026";
        }
        const auto [point, length] = FirstCodePoint(argument);
        // Only the one bad byte is consumed, and decoding starts afresh at the next. The cast to
        // unsigned char keeps a byte such as 0xFF from widening to ffffffff.
        if (length == 0) {
            shown += Escaped("\\x%02x", static_cast<unsigned char>(argument.front()));
        } else if (point == '\n') {
            shown += "\\n";
        } else if (point == '\t') {
            shown += "\\t";
        } else if (point == '\r') {
            shown += "\\r";
        } else if (point < 0x20 || point == 0x7F) {
            shown += Escaped("\\x%02x", static_cast<unsigned>(point));
        } else if (point >= 0x80 && point <= 0x9F) {
            // The controls of the upper half: terminals act on some of them as on escape sequences.
            shown += Escaped("\\u%04x", static_cast<unsigned>(point));
        } else {
            shown += argument.substr(0, length);
        }
        argument.remove_prefix(length == 0 ? 1 : length);
        // Counts characters of the argument, not of the output: an escape four letters long is
        // still one.
        ++characters;
    }
    return shown;
}

std::string AppInfo::UnexpectedArgumentText(std::string_view argument) {
    return FillPlaceholders(Translate("unexpected argument '{1}'"), {ShownArgument(argument)});
}

std::string AppInfo::UnknownOptionText(std::string_view name) {
    return FillPlaceholders(Translate("Unknown option '{1}'."), {ShownArgument(name)});
}

std::string AppInfo::MissingValueText(std::string_view option) {
    return FillPlaceholders(Translate("Missing value after '{1}'."), {ShownArgument(option)});
}

std::string AppInfo::UnexpectedValueText(std::string_view option) {
    return FillPlaceholders(Translate("Unexpected value after '{1}'."), {ShownArgument(option)});
}

std::string AppInfo::TryHelpText() {
    return FillPlaceholders(Translate("Try '{1} --help'."), {ProgramName});
}

std::string AppInfo::EndedText() {
    return FillPlaceholders(Translate("{1} has ended."), {Title()});
}

std::string AppInfo::StartAgainText() {
    return FillPlaceholders(Translate("Start {1} again"), {Title()});
}

// Places looks the switches up by these names, so they must match the board's design, or
// ControlNamed throws; LampName and ReadoutName are bound in the same way.
std::string BoardForm::SwitchButtonName(int n) {
    return "Command" + std::to_string(n);
}

std::string BoardForm::LampName(int n) {
    return "Picture" + std::to_string(n);
}

std::string_view BoardForm::ReadoutName(Readout readout) {
    // In the order of Readout's values, as are the labels in Phrases.
    static constexpr std::array<std::string_view, 4> Names{"Label1", "Label8", "Label14", "Label15"};
    return Names.at(static_cast<std::size_t>(readout));
}

const BoardForm::ControlPlaces& BoardForm::Places() {
    // Built at the first call and kept. If a name is not found the exception leaves places unset,
    // and the next call tries again.
    static const ControlPlaces places = [] {
        // Any language's design will do: they differ only in their texts.
        const WindowDesign& board = DesignOf(ChildKind::Board);
        ControlPlaces found;
        for (int n = 1; n <= SwitchCount; ++n) {
            // Switches count from 1 and the arrays from 0: switch 1 is at index 0.
            const auto i = static_cast<std::size_t>(n - 1);
            found.buttons.at(i) = board.IndexOf(board.ControlNamed(SwitchButtonName(n)));
            found.lamps.at(i) = board.IndexOf(board.ControlNamed(LampName(n)));
        }
        for (const Readout readout : AllReadouts) {
            found.readouts.at(static_cast<std::size_t>(readout)) =
                board.IndexOf(board.ControlNamed(ReadoutName(readout)));
        }
        return found;
    }();
    return places;
}

std::string_view BoardForm::LampFileName(bool lit) {
    return lit ? "red.bmp" : "black.bmp";
}

namespace {

// A switch's number, or the power of two it stands for.
Digits Number(int n) {
    return Digits(static_cast<std::uint32_t>(n));
}

} // namespace

// The number after a template equals the count of values that its Fill call passes further down;
// change the two together. The readout labels stand in the order of Readout's values, by which
// ReadoutLabel indexes them.
BoardForm::Phrases::Phrases(std::string_view language)
    : m_on(TranslateTo(language, SwitchOnCaption))
    , m_off(TranslateTo(language, SwitchOffCaption))
    , m_hexadecimalLimit(TranslateTo(language, HexLimitMessage))
    , m_octalLimit(TranslateTo(language, OctalLimitMessage))
    , m_weight(TranslateTo(language, "Switch {1}: 2^{2} = {3}"), 3)
    , m_spokenWeight(TranslateTo(language, "Switch {1}: 2 to the power {2} is {3}"), 3)
    , m_switchOn(TranslateTo(language, "Switch {1}, weight {2}, on"), 2)
    , m_switchOff(TranslateTo(language, "Switch {1}, weight {2}, off"), 2)
    , m_lampLit(TranslateTo(language, "Lamp {1}, lit"), 1)
    , m_lampDark(TranslateTo(language, "Lamp {1}, dark"), 1)
    , m_readoutLabels{TranslateTo(language, "Binary value"), TranslateTo(language, "Decimal value"),
                      TranslateTo(language, "Hexadecimal value"), TranslateTo(language, "Octal value")}
    , m_switchOnAnnouncement(TranslateTo(language, "Switch {1} on. Decimal value {2}"), 2)
    , m_switchOffAnnouncement(TranslateTo(language, "Switch {1} off. Decimal value {2}"), 2)
    , m_clearAnnouncement(TranslateTo(language, "All switches off. Decimal value {1}"), 1) {}

// Matches the board's own constants and swaps in their translations. Other text, such as a
// readout's digits, comes back as the caller's own view and lives no longer than the caller's text
// does.
std::string_view BoardForm::Phrases::BoardText(std::string_view text) const {
    if (text == SwitchOnCaption) {
        return m_on;
    }
    if (text == SwitchOffCaption) {
        return m_off;
    }
    if (text == HexLimitMessage) {
        return m_hexadecimalLimit;
    }
    if (text == OctalLimitMessage) {
        return m_octalLimit;
    }
    return text;
}

// The exponent is one less than the switch's number: switch 5 reads "Switch 5: 2^4 = 16" in
// English.
std::string BoardForm::Phrases::WeightText(int n) const {
    return m_weight.Fill({Number(n), Number(n - 1), Digits(Module1::WeightOf(n))});
}

std::string BoardForm::Phrases::SpokenWeightText(int n) const {
    return m_spokenWeight.Fill({Number(n), Number(n - 1), Digits(Module1::WeightOf(n))});
}

std::string BoardForm::Phrases::SwitchAccessibleName(int n, bool on) const {
    return (on ? m_switchOn : m_switchOff).Fill({Number(n), Digits(Module1::WeightOf(n))});
}

std::string BoardForm::Phrases::LampAccessibleName(int n, bool lit) const {
    return (lit ? m_lampLit : m_lampDark).Fill({Number(n)});
}

std::string_view BoardForm::Phrases::ReadoutLabel(Readout readout) const {
    return m_readoutLabels.at(static_cast<std::size_t>(readout));
}

// The total is taken as given, so the caller must pass the board's value from after the flip.
std::string BoardForm::Phrases::SwitchAnnouncement(int n, bool on, std::uint32_t total) const {
    return (on ? m_switchOnAnnouncement : m_switchOffAnnouncement).Fill({Number(n), Digits(total)});
}

std::string BoardForm::Phrases::ClearAnnouncement() const {
    // With every switch off the sum is 0, so no total needs to be asked for.
    return m_clearAnnouncement.Fill({"0"});
}

const BoardForm::Phrases& BoardForm::PhrasesOf(std::string_view language) {
    return DesignParts::OncePerLanguage<Phrases>(language,
                                                 [](std::string_view code) { return Phrases(code); });
}

// Numbers rise towards the left, in rows of 1 to 16 and 17 to 32; 0 means no neighbour.
int BoardForm::SwitchBeside(int n, bool toTheLeft) {
    const int next = toTheLeft ? n + 1 : n - 1;
    // Both numbers must lie on the same side of 16: left of 5 is 6, but left of 16 would be 17, in
    // the other row, and gives 0. Right of 1 falls out of the range and gives 0 as well.
    const bool sameRow = next >= 1 && next <= SwitchCount && (next <= 16) == (n <= 16);
    return sameRow ? next : 0;
}

std::string HelpForm::LinkAddress() {
    return "http://" + DesignParts::Maker(MakerInfo::WebHost) + "/qev/educat.php";
}
