// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The options of the window system below the face, which the program lets through to it: those
// that take the argument after them as their value ("-display :1") and those that take none.
struct WindowSystemOptions {
    std::span<const std::string_view> valued;
    std::span<const std::string_view> flags;
};

// What the program's arguments ask for, read before any window system is reached so that --help and
// --version answer without a display. An option is written with one dash or two ("-help",
// "--help"); "--" makes every argument after it no option.
struct CommandLineRequest {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    // Refuse: why, in the current language, for the first argument that cannot be used.
    std::string problem;
    // The window system's valued options given as it reads them, a name and the argument after it,
    // in their order. One written "--name=value" is allowed but not passed on: the window system
    // reads no such form.
    std::vector<std::pair<std::string, std::string>> windowSystemValues;

    // The last value given for the window system's option of that name, as it takes it; empty when none
    // was given.
    [[nodiscard]] std::string_view WindowSystemValue(std::string_view name) const;
};

// arguments: those after the program's own name.
CommandLineRequest ReadCommandLine(std::span<const std::string> arguments,
                                   const WindowSystemOptions& windowSystem);
