// SPDX-License-Identifier: MIT
#include "program/CommandLine.h"

#include <algorithm>

#include "forms/Forms.h"

namespace {

// Walks the arguments once from left to right and stops at the first one it cannot use, returning
// a fresh request that carries only the refusal. Valued window system options are collected as
// pairs on the way, while flags are accepted without being recorded. Help and version are only
// remembered until the loop ends, so a bad argument after --help still gives a refusal.
// WindowSystemValue later searches the collected pairs.
bool Among(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

CommandLineRequest Refused(std::string problem) {
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::Refuse;
    request.problem = std::move(problem);
    return request;
}

} // namespace

std::string_view CommandLineRequest::WindowSystemValue(std::string_view name) const {
    // Searching from the back makes the last one win: after "-display :1 -display :2" the result
    // is ":2". The view points into this request's strings and must not outlive them.
    const auto last = std::find_if(windowSystemValues.rbegin(), windowSystemValues.rend(),
                                   [name](const auto& option) { return option.first == name; });
    return last == windowSystemValues.rend() ? std::string_view{} : std::string_view(last->second);
}

CommandLineRequest ReadCommandLine(std::span<const std::string> arguments,
                                   const WindowSystemOptions& windowSystem) {
    CommandLineRequest request;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // The size test comes before front(), which needs a non-empty string, and also refuses a
        // lone "-".
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            return Refused(AppInfo::UnexpectedArgumentText(argument));
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Without '=', find gives npos and substr keeps the whole argument, so withValue is false.
        // "--display=:1" is split into "--display", and the name becomes "display".
        const std::string_view spelled = argument.substr(0, argument.find('='));
        const bool withValue = spelled.size() < argument.size();
        const std::string_view name = spelled.substr(spelled.starts_with("--") ? 2 : 1);
        const bool isHelp = name == "help" || name == "h";
        const bool isVersion = name == "version";
        if (isHelp || isVersion || Among(windowSystem.flags, name)) {
            if (withValue) {
                return Refused(AppInfo::UnexpectedValueText(spelled));
            }
            help = help || isHelp;
            version = version || isVersion;
        } else if (Among(windowSystem.valued, name)) {
            if (withValue) {
                continue;
            }
            if (i + 1 == arguments.size()) {
                return Refused(AppInfo::MissingValueText(argument));
            }
            // The next argument is taken as the value whatever it looks like, so "-display --help"
            // asks for no help.
            request.windowSystemValues.emplace_back(name, arguments[++i]);
        } else {
            return Refused(AppInfo::UnknownOptionText(name));
        }
    }
    request.action = help      ? CommandLineRequest::Action::Help
                     : version ? CommandLineRequest::Action::Version
                               : CommandLineRequest::Action::Run;
    return request;
}
