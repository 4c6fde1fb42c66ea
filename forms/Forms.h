// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/BoardState.h"
#include "board/Readout.h"
#include "forms/Design.h"
#include "forms/Language.h"

// The program's windows as data, and every text they show. Both faces build
// their windows from these designs and own no caption, rectangle or text.

// The child windows of the frame; each exists at most once.
enum class ChildKind { Welcome, Board, Help, About };
inline constexpr std::array<ChildKind, 4> AllChildKinds{ChildKind::Welcome, ChildKind::Board, ChildKind::Help,
                                                        ChildKind::About};

// The frame: caption, placement, client-area colour and its menu (mnuStart,
// mnuHelp, mnuAbout, mnuExit, in that order). It has no controls.
// Each design comes in the current language (forms/Language.h), or in the one
// given; it is built the first time it is asked for in that language and kept
// for the run, so a window's texts are looked up once, not at every click.
const WindowDesign& FrameDesign();
const WindowDesign& FrameDesign(std::string_view language);
// A child window's design.
const WindowDesign& DesignOf(ChildKind kind);
const WindowDesign& DesignOf(ChildKind kind, std::string_view language);
// What a screen reader calls a link's one action, "Jump", and what it says that action does:
// "Opens the address in the web browser".
std::string_view LinkActionName();
std::string_view LinkActionDescription();
// The one button of a message box: "OK", as the about window's.
std::string_view MessageBoxButtonText();
// The name of the close box of a child that has a control box, for a face that draws that box itself
// (the page): "Close".
std::string_view CloseBoxName();

namespace AppInfo {
std::string_view Title();
// "2.0.0"
std::string VersionText();
// The program's file name without extension, for its usage line.
inline constexpr std::string_view ProgramName = "tavolin";
// What --help prints.
std::string UsageText();
// An argument as a message shows it: whole up to 60 characters, else its first 60 and "…"; control
// characters and bytes that are no UTF-8 are written as escapes ("\n", "\x1b"), so the message
// stays one short line of text whatever was typed.
std::string ShownArgument(std::string_view argument);
// Why a command line was refused, each showing what was typed as ShownArgument does:
// "unexpected argument 'x'", "Unknown option 'x'." (the name without its dashes), "Missing value
// after '-display'." and "Unexpected value after '--help'." (the option as typed, without "=...").
std::string UnexpectedArgumentText(std::string_view argument);
std::string UnknownOptionText(std::string_view name);
std::string MissingValueText(std::string_view option);
std::string UnexpectedValueText(std::string_view option);
// The line after that reason: "Try 'tavolin --help'."
std::string TryHelpText();
// What a page says once Exit has ended the program in it: "Tavolin has ended.", and the link that
// starts it again: "Start Tavolin again".
std::string EndedText();
std::string StartAgainText();
} // namespace AppInfo

// The board window's controls and the texts it shows beside its captions.
namespace BoardForm {
std::string SwitchButtonName(int n); // "Command5"
std::string LampName(int n);         // "Picture5"
inline constexpr std::string_view ClearButtonName = "Command33";
std::string_view ReadoutName(Readout readout); // "Label1" for binary, ...
// Where the board window's own controls stand in its design (their index there), the same in
// every language.
struct ControlPlaces {
    std::array<std::size_t, SwitchCount> buttons{}; // switch n's at n - 1
    std::array<std::size_t, SwitchCount> lamps{};
    std::array<std::size_t, 4> readouts{}; // by Readout
};
const ControlPlaces& Places();
// The lamp picture files beside the program: "red.bmp" for a lit lamp, "black.bmp" for a dark one.
std::string_view LampFileName(bool lit);

// The board window's texts that follow its state, in one language: looked up
// once, when they are first needed in that language, so that a click only puts
// its numbers into them.
class Phrases {
public:
    explicit Phrases(std::string_view language);

    // The board module's own texts in this language: a switch's caption ("On",
    // "Off") and the too-large messages; a readout's digits stay as they are.
    [[nodiscard]] std::string_view BoardText(std::string_view text) const;
    // "Switch 5: 2^4 = 16": the tool tip of switch 5's lamp and button.
    [[nodiscard]] std::string WeightText(int n) const;
    // "Switch 5: 2 to the power 4 is 16": their description, what a screen reader says of the
    // weight (a voice reads "^" and "=" out as signs).
    [[nodiscard]] std::string SpokenWeightText(int n) const;
    // "Switch 5, weight 16, on": what a screen reader says of the button.
    [[nodiscard]] std::string SwitchAccessibleName(int n, bool on) const;
    // "Lamp 5, lit"
    [[nodiscard]] std::string LampAccessibleName(int n, bool lit) const;
    // "Decimal value": what a screen reader says a readout is.
    [[nodiscard]] std::string_view ReadoutLabel(Readout readout) const;
    // "Switch 5 on. Decimal value 16": what pressing a switch did.
    [[nodiscard]] std::string SwitchAnnouncement(int n, bool on, std::uint32_t total) const;
    // "All switches off. Decimal value 0": what Clear did.
    [[nodiscard]] std::string ClearAnnouncement() const;

private:
    std::string_view m_on;
    std::string_view m_off;
    std::string_view m_hexadecimalLimit;
    std::string_view m_octalLimit;
    // Split at their placeholders once: a flip fills three of them.
    FilledPattern m_weight;
    FilledPattern m_spokenWeight;
    FilledPattern m_switchOn;
    FilledPattern m_switchOff;
    FilledPattern m_lampLit;
    FilledPattern m_lampDark;
    std::array<std::string_view, 4> m_readoutLabels;
    FilledPattern m_switchOnAnnouncement;
    FilledPattern m_switchOffAnnouncement;
    FilledPattern m_clearAnnouncement;
};
// The phrases of a language, made once for the run.
const Phrases& PhrasesOf(std::string_view language);
// The switch whose button stands beside switch n's in its row, to the left
// (towards higher numbers) or to the right; 0 at the end of a row.
int SwitchBeside(int n, bool toTheLeft);
} // namespace BoardForm

namespace HelpForm {
// The address of the help window's link: the maker's page of other programs.
std::string LinkAddress();
} // namespace HelpForm
