// SPDX-License-Identifier: MIT
// Memory of the Windows face over many cycles of menu Start, switches 1 to 5, Clear, menu About,
// OK, menu Help and the help window's Exit ("help": menu Help and its Exit alone). The real frame
// runs in this process, as in tavolin.exe, driven by the window messages a user's clicks make;
// after each step every queued message and repaint is handled. Every EVERY cycles it prints one
// line of what the process holds, so that what the program's code keeps can be told apart from
// what the window system's libraries keep:
//   ws-kib        working set
//   private-kib   private bytes (Wine answers 0)
//   crt-kib       bytes in use in the C runtime's heap: the program's own new and malloc
//   system-kib    bytes in use in the other heaps: the window system's libraries (user32, gdi32,
//                 comctl32) and, under Wine, its own bookkeeping
//   gdi           GDI objects of the process, then by type
//   user          windows of this thread, children included
//   static-kib    of system-kib, the blocks that labels and pictures (static controls) left behind
//                 as they went: Wine 8's common controls 6 frees a static control's block of font
//                 and picture at its end only when it shows an icon (comctl32/static.c,
//                 WM_NCDESTROY). Windows keeps nothing of them; under Wine, what the other heaps
//                 grow by beyond this column is what the program could still be leaking
//   system-committed-kib  what the other heaps hold committed from the system: their blocks with
//                 their headers, and their free room
// Usage: soak_bench [CYCLES [EVERY [PLAN]]]   (1000, 100, full)
//   SOAK_HEAP_DIFF_FROM=N  at the end, lists the blocks of the other heaps added since cycle N, by
//                          size, with the start of one of each size: whose they are shows in them
//   SOAK_STEP_TIMES=1      prints how long each step took to handle
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include <commctrl.h>

#include "bench/win32/Clock.h"
#include "bench/win32/ProgramParts.h"
#include "bench/win32/SoakReadings.h"
#include "face/win32/FrameWindow.h"
#include "face/win32/WindowBuilder.h"
#include "forms/Forms.h"
#include "tests/common/MenuCommandIds.h"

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

// One step of a cycle: false when what it works is not there.
using Step = std::function<bool()>;

std::vector<Step> PlanOf(std::string_view name, FrameWindow& frame) {
    const auto menu = [&frame](std::optional<ChildKind> owner, const char* item) -> Step {
        const int id = MenuCommandId(owner, item);
        return [&frame, id] { return id != 0 && ::PostMessageW(frame.Handle(), WM_COMMAND, id, 0) != 0; };
    };
    const auto button = [&frame](ChildKind child, std::string name) -> Step {
        return [&frame, child, name = std::move(name)] {
            const WindowDesign& design = DesignOf(child);
            HWND control = frame.ControlOf(child, design.IndexOf(design.ControlNamed(name)));
            if (control == nullptr) {
                return false;
            }
            ::SendMessageW(control, BM_CLICK, 0, 0);
            return true;
        };
    };
    std::vector<Step> plan;
    if (name != "help") {
        plan.push_back(menu(std::nullopt, "mnuStart"));
        for (int n = 1; n <= 5; ++n) {
            plan.push_back(button(ChildKind::Board, "Command" + std::to_string(n)));
        }
        plan.push_back(button(ChildKind::Board, std::string(BoardForm::ClearButtonName)));
        plan.push_back(menu(std::nullopt, "mnuAbout"));
        plan.push_back(button(ChildKind::About, "cmdOK"));
    }
    plan.push_back(menu(std::nullopt, "mnuHelp"));
    plan.push_back(menu(ChildKind::Help, "mnuExit"));
    return plan;
}

} // namespace

int main(int argc, char** argv) {
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    const std::string_view planName = argc > 3 ? argv[3] : "full";

    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    ProgramParts parts;
    FrameWindow frame(parts.board, parts.services, parts.lamps, parts.accessibility);
    frame.ShowMaximized();
    Pump(frame);

    const std::vector<Step> plan = PlanOf(planName, frame);
    const char* diffFrom = std::getenv("SOAK_HEAP_DIFF_FROM");
    std::map<const void*, std::size_t> blocks;
    StaticRemains remains;
    remains.Look(frame.Handle());
    for (int cycle = 0; cycle <= cycles; ++cycle) {
        if (cycle % every == 0) {
            Report(cycle, remains);
        }
        if (diffFrom != nullptr && cycle == std::atoi(diffFrom)) {
            blocks = SystemBlocks();
        }
        if (cycle == cycles) {
            if (diffFrom != nullptr) {
                PrintAddedBlocks(blocks);
            }
            break;
        }
        for (std::size_t step = 0; step < plan.size(); ++step) {
            if (!plan[step]()) {
                std::fprintf(stderr, "soak_bench: step %zu of cycle %d found nothing to work\n", step, cycle);
                return 1;
            }
            const double start = NowMilliseconds();
            Pump(frame);
            remains.Look(frame.Handle());
            if (std::getenv("SOAK_STEP_TIMES") != nullptr) {
                std::printf("step %zu %.1f ms\n", step, NowMilliseconds() - start);
            }
        }
    }
    return 0;
}
