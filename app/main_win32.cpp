// SPDX-License-Identifier: MIT
#include <string>

#include <windows.h>

#include <commctrl.h>

#include "board/Module1.h"
#include "face/win32/Accessibility.h"
#include "face/win32/FrameWindow.h"
#include "forms/Forms.h"
#include "forms/Language.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/SystemServices.h"
#include "platform/win32/Win32MessageBox.h"
#include "platform/win32/Win32Shell.h"
#include "program/LampSource.h"
#include "program/UserLanguage.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
    // The learner's language, before anything is said or shown.
    SetLanguage(UserLanguage());
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);

    SystemServices system;
    Win32MessageBox messages{std::string(AppInfo::Title())};
    const Services services{system.SystemRegistry(), system.Launcher(), system.Files(), messages,
                            *system.SystemShell()};
    Module1 board;
    // What cannot be read of a lamp picture is told to the debugger, which shows the ANSI code page.
    LampSource lamps(ProgramFolder(),
                     [](const std::string& line) { ::OutputDebugStringA(Utf8ToAnsi(line + "\n").c_str()); });
    AccessibleAnnotations accessibility(SystemComLibrary());
    int exitCode = 0;
    {
        FrameWindow frame(board, services, lamps, accessibility);
        frame.ShowMaximized();
        exitCode = frame.Run();
    }
    return exitCode;
}
