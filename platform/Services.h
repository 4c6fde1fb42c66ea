// SPDX-License-Identifier: MIT
#pragma once

class Registry;
class ProgramLauncher;
class FileTester;
class MessageBoxService;
class Shell;

// Everything through which the windows reach the outside world. The program
// fills it with the real services once at start; tests fill it with fakes.
// It refers to the services and owns none of them.
struct Services {
    Registry& registry;
    ProgramLauncher& launcher;
    FileTester& files;
    MessageBoxService& messages;
    Shell& shell;
};
