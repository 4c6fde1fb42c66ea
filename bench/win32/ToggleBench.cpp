// SPDX-License-Identifier: MIT
// One switch toggle on the real board window (which reads the lamp file anew),
// beside one bare LoadImage of the same lamp file. Prints microseconds per
// operation, medians of batches, and their ratio.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include <commctrl.h>

#include "board/Module1.h"
#include "face/win32/MDIForm.h"
#include "face/win32/Pictures.h"
#include "face/win32/WindowBuilder.h"
#include "forms/Forms.h"
#include "platform/Services.h"
#include "platform/win32/Win32FileTester.h"
#include "platform/win32/Win32Launcher.h"
#include "platform/win32/Win32MessageBox.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"

namespace {

double Now() {
    LARGE_INTEGER counter{};
    LARGE_INTEGER frequency{};
    ::QueryPerformanceCounter(&counter);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(counter.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

void Pump(MDIForm& frame) {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (!frame.TranslateKeys(message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

// Microseconds per call of operation: the median of batches.
double Measure(const std::function<void()>& operation, int batches, int perBatch) {
    std::vector<double> times;
    for (int b = 0; b < batches; ++b) {
        const double start = Now();
        for (int i = 0; i < perBatch; ++i) {
            operation();
        }
        times.push_back((Now() - start) / perBatch);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    Win32Registry registry;
    Win32Launcher launcher;
    Win32FileTester files;
    Win32MessageBox messages{std::string(AppInfo::Title())};
    Win32Shell shell;
    const Services services{registry, launcher, files, messages, shell};
    Module1 board;
    const std::string folder = LampFiles::ProgramFolder();
    LampFiles lamps(folder, [](const std::string&) {});
    MDIForm frame(board, services, lamps);
    frame.ShowMaximized();
    ::SendMessageW(frame.Handle(), WM_COMMAND, 100, 0); // Start
    Pump(frame);
    HWND button = frame.ControlOf(ChildKind::Board, "Command5");
    if (button == nullptr) {
        std::fprintf(stderr, "toggle_bench: no board window\n");
        return 1;
    }
    const std::wstring lampFile = Widen(folder) + L"\\red.bmp";
    const double toggle = Measure(
        [&] {
            ::SendMessageW(button, BM_CLICK, 0, 0);
            Pump(frame);
        },
        15, 200);
    const double load = Measure(
        [&] {
            HANDLE image = ::LoadImageW(nullptr, lampFile.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
            ::DeleteObject(image);
        },
        15, 200);
    std::printf("toggle %.1f us, bare LoadImage %.1f us, ratio %.2f (goal <= 1.3)\n", toggle, load,
                toggle / load);
    return 0;
}
