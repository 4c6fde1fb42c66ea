// SPDX-License-Identifier: MIT
// Where tavolin.exe's start-up goes: the stages of its WinMain, made the same way, each timed,
// and before them the time from the process's creation to main. Prints one line a stage, in ms.
// Usage: stage_times   (from bench/win32 in the build, where the lamp files lie)
#include <cstdio>
#include <string>

#include <windows.h>

#include <commctrl.h>

#include "bench/win32/Clock.h"
#include "bench/win32/ProgramParts.h"
#include "face/win32/FrameWindow.h"
#include "face/win32/WindowBuilder.h"
#include "forms/Forms.h"
#include "forms/Language.h"
#include "program/UserLanguage.h"

int main() {
    FILETIME created{};
    FILETIME ended{};
    FILETIME kernel{};
    FILETIME user{};
    FILETIME now{};
    ::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &kernel, &user);
    ::GetSystemTimePreciseAsFileTime(&now);
    const auto milliseconds = [](FILETIME time) {
        return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32U) |
                                   time.dwLowDateTime) /
               10000.0;
    };
    std::printf("before main %.1f\n", milliseconds(now) - milliseconds(created));
    double last = NowMilliseconds();
    const auto stage = [&last](const char* name) {
        const double at = NowMilliseconds();
        std::printf("%s %.1f\n", name, at - last);
        last = at;
    };
    SetLanguage(UserLanguage());
    stage("language");
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    stage("common controls");
    ProgramParts parts;
    stage("services");
    FrameWindow frame(parts.board, parts.services, parts.lamps, parts.accessibility);
    stage("frame made");
    frame.ShowMaximized();
    stage("shown and painted");
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    stage("queue empty");
    return 0;
}
