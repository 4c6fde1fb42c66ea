// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/Readout.h"
#include "forms/Design.h"

// The program's windows as data, and every text they show. Both faces build
// their windows from these designs and own no caption, rectangle or text.

// The child windows of the frame; each exists at most once.
enum class ChildKind { Welcome, Board, Help, About };
inline constexpr std::array<ChildKind, 4> AllChildKinds{ChildKind::Welcome, ChildKind::Board, ChildKind::Help,
                                                        ChildKind::About};

// The frame: caption, placement, client-area colour and its menu (mnuStart,
// mnuHelp, mnuAbout, mnuExit, in that order). It has no controls.
const WindowDesign& FrameDesign();
// A child window's design, built once for the run.
const WindowDesign& DesignOf(ChildKind kind);
// The room a window's controls need: their bounding box with the same margin
// right and below as left and above. A frame no smaller than this shows a
// whole window.
TwipsRect ContentArea(const WindowDesign& design);
// The kind whose design carries that name ("frmlights" and so on).
ChildKind ChildKindNamed(std::string_view name);

namespace AppInfo {
std::string_view Title();
// "2.0.0"
std::string VersionText();
// The program's file name without extension, for its usage line.
inline constexpr std::string_view ProgramName = "tavolin";
// What --help prints.
std::string UsageText();
} // namespace AppInfo

// The board window's controls and the texts it shows beside its captions.
namespace BoardForm {
std::string SwitchButtonName(int n); // "Command5"
std::string LampName(int n);         // "Picture5"
inline constexpr std::string_view ClearButtonName = "Command33";
std::string_view ReadoutName(Readout readout); // "Label1" for binary, ...
// The lamp picture files beside the program: "red.bmp" for a lit lamp, "black.bmp" for a dark one.
std::string_view LampFileName(bool lit);
// "Switch 5: 2^4 = 16": the tool tip and description of switch 5's lamp and button.
std::string WeightText(int n);
// "Switch 5, weight 16, on": what a screen reader says of the button.
std::string SwitchAccessibleName(int n, bool on);
// "Lamp 5, lit"
std::string LampAccessibleName(int n, bool lit);
// The switch whose button stands beside switch n's in its row, to the left
// (towards higher numbers) or to the right; 0 at the end of a row.
int SwitchBeside(int n, bool toTheLeft);
} // namespace BoardForm

namespace HelpForm {
// The address of the help window's link: the maker's page of other programs.
std::string LinkAddress();
} // namespace HelpForm
