// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// What the user asks of the frame: its load, its menu, and the child windows'
// own commands.
enum class FrameAction {
    Load,     // the frame has loaded: the welcome window opens
    Start,    // menu Start
    Help,     // menu Help
    About,    // menu About
    AboutOk,  // OK (Enter, Escape) in the about window
    HelpExit, // Exit in the help window's own menu
    Exit,     // menu Exit: the program ends at once
};

// What a control or a menu item does when the user activates it. The designs
// carry one for each control and menu item; a face only reports which one was
// activated, and the dispatcher runs its command.
struct Command {
    enum class Kind {
        None,         // nothing: a label, a picture, a line
        ToggleSwitch, // switch `switchNumber` of the board
        ClearBoard,   // every switch off
        StartSysInfo, // the system information tool
        OpenLink,     // hands `address` to the shell
        Frame,        // `action` for the frame's rules
    };

    Kind kind = Kind::None;
    int switchNumber = 0;
    FrameAction action = FrameAction::Load;
    std::string address;

    static Command Toggle(int n) { return {Kind::ToggleSwitch, n, FrameAction::Load, {}}; }
    static Command Clear() { return {Kind::ClearBoard, 0, FrameAction::Load, {}}; }
    static Command SysInfo() { return {Kind::StartSysInfo, 0, FrameAction::Load, {}}; }
    static Command Link(std::string address) {
        return {Kind::OpenLink, 0, FrameAction::Load, std::move(address)};
    }
    static Command Frame(FrameAction action) { return {Kind::Frame, 0, action, {}}; }

    [[nodiscard]] bool IsNone() const { return kind == Kind::None; }
    // A frame action may close windows, among them the child window whose
    // control or menu gave it: a face runs such a command once the event that
    // gave it has been handled, never from inside that window's own handler.
    [[nodiscard]] bool RunsAfterEvent() const { return kind == Kind::Frame; }

    friend bool operator==(const Command&, const Command&) = default;
};
