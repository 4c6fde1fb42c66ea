// SPDX-License-Identifier: MIT
// One switch toggle on the real board window (which reads the lamp file anew),
// beside one bare LoadImage of the same lamp file. Prints microseconds per
// operation, medians of batches, and their ratios. Repainting happens between
// batches, outside the clock.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "bench/win32/Clock.h"
#include "bench/win32/ProgramParts.h"

#include <commctrl.h>

#include "face/win32/FrameWindow.h"
#include "face/win32/WindowBuilder.h"
#include "forms/Forms.h"
#include "platform/ProgramFolder.h"
#include "platform/win32/Utf16.h"

namespace {

void Pump(FrameWindow& frame) {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (!frame.TranslateKeys(message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

// Microseconds per call of operation: the median of batches. The window repaints between
// batches, outside the clock, as it would once the user's click has been handled.
double Measure(const std::function<void()>& operation, const std::function<void()>& between, int batches,
               int perBatch) {
    std::vector<double> times;
    for (int b = 0; b < batches; ++b) {
        const double start = NowMilliseconds() * 1000.0;
        for (int i = 0; i < perBatch; ++i) {
            operation();
        }
        times.push_back((NowMilliseconds() * 1000.0 - start) / perBatch);
        between();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    ProgramParts parts;
    const std::string folder = ProgramFolder();
    FrameWindow frame(parts.board, parts.services, parts.lamps, parts.accessibility);
    frame.ShowMaximized();
    ::SendMessageW(frame.Handle(), WM_COMMAND, 100, 0); // Start
    Pump(frame);
    HWND button = frame.ControlOf(ChildKind::Board, BoardForm::Places().buttons.at(4));
    if (button == nullptr) {
        std::fprintf(stderr, "toggle_bench: no board window\n");
        return 1;
    }
    // A toggle reads red.bmp and black.bmp in turn; so does the bare load.
    const std::wstring lampFiles[] = {Widen(folder) + L"\\red.bmp", Widen(folder) + L"\\black.bmp"};
    const auto pump = [&frame] { Pump(frame); };
    const double toggle = Measure([&] { ::SendMessageW(button, BM_CLICK, 0, 0); }, pump, 15, 200);
    int next = 0;
    const double load = Measure(
        [&] {
            HANDLE image =
                ::LoadImageW(nullptr, lampFiles[next ^= 1].c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
            ::DeleteObject(image);
        },
        [] {}, 15, 200);
    // The board's own work for a click, without the button's pressed and released drawing.
    HWND boardWindow = frame.Child(ChildKind::Board);
    const auto clicked = static_cast<WPARAM>(MAKEWPARAM(::GetDlgCtrlID(button), BN_CLICKED));
    const double handler =
        Measure([&] { ::SendMessageW(boardWindow, WM_COMMAND, clicked, reinterpret_cast<LPARAM>(button)); },
                pump, 15, 200);
    std::printf("bare LoadImage of a lamp file %.1f us\n", load);
    std::printf("toggle by BM_CLICK %.1f us, ratio %.2f (goal <= 1.3)\n", toggle, toggle / load);
    std::printf("toggle handler alone (WM_COMMAND) %.1f us, ratio %.2f\n", handler, handler / load);
    return 0;
}
