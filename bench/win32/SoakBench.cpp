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
// Usage: soak_bench [CYCLES [EVERY [PLAN]]]   (1000, 100, full)
//   SOAK_HEAP_DIFF_FROM=N  at the end, lists the blocks of the other heaps added since cycle N, by
//                          size, with the start of one of each size: whose they are shows in them
//   SOAK_STEP_TIMES=1      prints how long each step took to handle
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include <commctrl.h>
#include <malloc.h>
#include <psapi.h>
#include <winternl.h>

#include "bench/win32/Clock.h"
#include "bench/win32/ProgramParts.h"
#include "face/win32/MDIForm.h"
#include "face/win32/WindowBuilder.h"
#include "forms/Forms.h"
#include "tests/common/MenuCommandIds.h"

namespace {

void Pump(MDIForm& frame) {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (!frame.TranslateKeys(message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

// Bytes in use in one heap, walked under its lock.
std::size_t BytesInUse(HANDLE heap) {
    std::size_t total = 0;
    if (::HeapLock(heap) == 0) {
        return 0;
    }
    PROCESS_HEAP_ENTRY entry{};
    while (::HeapWalk(heap, &entry) != 0) {
        if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) {
            total += entry.cbData;
        }
    }
    ::HeapUnlock(heap);
    return total;
}

// One cell of the GDI handle table that the process environment block points to: the layout
// both Windows and Wine use on 64-bit systems. A cell whose type is not 0 holds an object.
struct GdiCell {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t user;
};
static_assert(sizeof(GdiCell) == 24);
constexpr std::size_t GdiCells = 0x10000;
// Where the process environment block of a 64-bit process keeps the table's address.
constexpr std::size_t GdiTableInBlock = 0xF8;

// The GDI objects of this process by their type in the handle table (1 device context, 4 region,
// 5 bitmap, 8 palette, 10 font, 16 brush, 48 pen). Windows answers GetGuiResources; Wine does not
// (it answers 0), but keeps a table of the process's own objects where the block points.
std::map<int, int> GdiObjectsByType() {
    std::map<int, int> types;
    PROCESS_BASIC_INFORMATION process{};
    ::NtQueryInformationProcess(::GetCurrentProcess(), ProcessBasicInformation, &process, sizeof(process),
                                nullptr);
    const auto* peb = reinterpret_cast<const std::uint8_t*>(process.PebBaseAddress);
    const auto* table =
        peb == nullptr ? nullptr : *reinterpret_cast<const GdiCell* const*>(peb + GdiTableInBlock);
    const DWORD answered = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    if (answered != 0 || table == nullptr) {
        types[0] = static_cast<int>(answered);
        return types;
    }
    for (std::size_t i = 0; i < GdiCells; ++i) {
        if (table[i].type != 0) {
            ++types[table[i].type];
        }
    }
    return types;
}

int WindowsOfThread() {
    int count = 0;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM counter) -> BOOL {
            ++*reinterpret_cast<int*>(counter);
            ::EnumChildWindows(
                window,
                [](HWND /*child*/, LPARAM inner) -> BOOL {
                    ++*reinterpret_cast<int*>(inner);
                    return TRUE;
                },
                counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// The blocks in use in the heaps other than the C runtime's, by address and size: what was added
// between two cycles shows, by its sizes and its contents, which library keeps it.
std::map<const void*, std::size_t> SystemBlocks() {
    std::map<const void*, std::size_t> blocks;
    auto* runtimeHeap = reinterpret_cast<HANDLE>(_get_heap_handle());
    std::vector<HANDLE> heaps(64);
    const DWORD count = ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    heaps.resize(std::min<std::size_t>(count, heaps.size()));
    for (HANDLE heap : heaps) {
        if (heap == runtimeHeap || ::HeapLock(heap) == 0) {
            continue;
        }
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heap, &entry) != 0) {
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) {
                blocks.emplace(entry.lpData, entry.cbData);
            }
        }
        ::HeapUnlock(heap);
    }
    return blocks;
}

// The blocks added since `before`, by size, each size with the printable start of one of them.
void PrintAddedBlocks(const std::map<const void*, std::size_t>& before) {
    std::map<std::size_t, std::pair<int, const void*>> added;
    for (const auto& [address, size] : SystemBlocks()) {
        if (before.count(address) == 0 || before.at(address) != size) {
            auto& [count, sample] = added[size];
            ++count;
            sample = address;
        }
    }
    for (const auto& [size, found] : added) {
        std::string text;
        const auto* bytes = static_cast<const unsigned char*>(found.second);
        for (std::size_t i = 0; i < std::min<std::size_t>(size, 96); ++i) {
            text += bytes[i] >= 0x20 && bytes[i] < 0x7F ? static_cast<char>(bytes[i]) : '.';
        }
        char hex[4];
        text += " |";
        for (std::size_t i = 0; i < std::min<std::size_t>(size, 32); ++i) {
            std::snprintf(hex, sizeof(hex), " %02x", bytes[i]);
            text += hex;
        }
        std::printf("added %5d blocks of %6zu bytes: %s\n", found.first, size, text.c_str());
    }
}

// The static controls of the frame's windows, each with the block its window procedure keeps
// beside it (under Wine, the first pointer of the window's extra bytes) and the font in it. A
// control that has gone and whose block is still in use, with its font still in it, is counted.
class StaticRemains {
public:
    void Look(HWND frame) {
        std::map<HWND, Kept> now;
        ::EnumChildWindows(
            frame,
            [](HWND control, LPARAM found) -> BOOL {
                wchar_t name[16]{};
                ::GetClassNameW(control, name, 16);
                if (_wcsicmp(name, L"Static") == 0) {
                    const auto block = static_cast<std::uintptr_t>(::GetWindowLongPtrW(control, 0));
                    const auto font = static_cast<std::uintptr_t>(::SendMessageW(control, WM_GETFONT, 0, 0));
                    if (block != 0) {
                        (*reinterpret_cast<std::map<HWND, Kept>*>(found))[control] = {block, font};
                    }
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&now));
        std::vector<Kept> gone;
        for (const auto& [control, kept] : m_known) {
            if (now.count(control) == 0 || now.at(control).block != kept.block) {
                gone.push_back(kept);
            }
        }
        m_known.swap(now);
        if (gone.empty()) {
            return;
        }
        const std::map<const void*, std::size_t> blocks = SystemBlocks();
        for (const Kept& kept : gone) {
            const auto found = blocks.find(reinterpret_cast<const void*>(kept.block));
            if (found != blocks.end() && found->second >= sizeof(std::uintptr_t) &&
                *reinterpret_cast<const std::uintptr_t*>(kept.block) == kept.font) {
                m_bytes += found->second;
            }
        }
    }
    [[nodiscard]] std::size_t Bytes() const { return m_bytes; }

private:
    struct Kept {
        std::uintptr_t block;
        std::uintptr_t font;
    };
    std::map<HWND, Kept> m_known;
    std::size_t m_bytes = 0;
};

void Report(int cycle, const StaticRemains& remains) {
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof(memory);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                           sizeof(memory));
    auto* runtimeHeap = reinterpret_cast<HANDLE>(_get_heap_handle());
    std::size_t runtime = 0;
    std::size_t system = 0;
    std::vector<HANDLE> heaps(64);
    const DWORD count = ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    heaps.resize(std::min<std::size_t>(count, heaps.size()));
    for (HANDLE heap : heaps) {
        (heap == runtimeHeap ? runtime : system) += BytesInUse(heap);
    }
    int gdi = 0;
    std::string types;
    for (const auto& [type, count] : GdiObjectsByType()) {
        gdi += count;
        types += " " + std::to_string(type) + ":" + std::to_string(count);
    }
    std::printf(
        "soak cycle %d ws-kib %zu private-kib %zu crt-kib %zu system-kib %zu gdi %d user %d static-kib %zu "
        "gdi-types%s\n",
        cycle, memory.WorkingSetSize / 1024, memory.PrivateUsage / 1024, runtime / 1024, system / 1024, gdi,
        WindowsOfThread(), remains.Bytes() / 1024, types.c_str());
    std::fflush(stdout);
}

// One step of a cycle: false when what it works is not there.
using Step = std::function<bool()>;

std::vector<Step> PlanOf(std::string_view name, MDIForm& frame) {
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
    MDIForm frame(parts.board, parts.services, parts.lamps, parts.accessibility);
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
