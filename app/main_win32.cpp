// SPDX-License-Identifier: MIT
#include <string>

#include <windows.h>

#include <commctrl.h>

#include "board/Module1.h"
#include "face/win32/MDIForm.h"
#include "face/win32/Pictures.h"
#include "forms/Forms.h"
#include "platform/Services.h"
#include "platform/SystemServices.h"
#include "platform/win32/Win32MessageBox.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);

    SystemServices system;
    Win32MessageBox messages{std::string(AppInfo::Title())};
    const Services services{system.registry(), system.launcher(), system.files(), messages, *system.shell()};
    Module1 board;
    LampFiles lamps(LampFiles::ProgramFolder());
    int exitCode = 0;
    {
        MDIForm frame(board, services, lamps);
        frame.ShowMaximized();
        exitCode = frame.Run();
    }
    return exitCode;
}
