// SPDX-License-Identifier: MIT
#include "bench/win32/SoakReadings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

#include <malloc.h>
#include <psapi.h>
#include <winternl.h>

namespace {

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

// The bytes a heap holds committed from the system: its blocks in use, their headers and its free
// room. Under Wine the working set follows it.
std::size_t CommittedBytes(HANDLE heap) {
    std::size_t total = 0;
    if (::HeapLock(heap) == 0) {
        return 0;
    }
    PROCESS_HEAP_ENTRY entry{};
    while (::HeapWalk(heap, &entry) != 0) {
        if ((entry.wFlags & PROCESS_HEAP_REGION) != 0) {
            total += entry.Region.dwCommittedSize;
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

} // namespace

// What was added between two cycles shows, by its sizes and its contents, which library keeps it.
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

void StaticRemains::Look(HWND frame) {
    std::map<HWND__*, Kept> now;
    ::EnumChildWindows(
        frame,
        [](HWND control, LPARAM found) -> BOOL {
            wchar_t name[16]{};
            ::GetClassNameW(control, name, 16);
            if (_wcsicmp(name, L"Static") == 0) {
                const auto block = static_cast<std::uintptr_t>(::GetWindowLongPtrW(control, 0));
                const auto font = static_cast<std::uintptr_t>(::SendMessageW(control, WM_GETFONT, 0, 0));
                if (block != 0) {
                    (*reinterpret_cast<std::map<HWND__*, Kept>*>(found))[control] = {block, font};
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
    std::size_t committed = 0;
    for (HANDLE heap : heaps) {
        (heap == runtimeHeap ? runtime : system) += BytesInUse(heap);
        if (heap != runtimeHeap) {
            committed += CommittedBytes(heap);
        }
    }
    int gdi = 0;
    std::string types;
    for (const auto& [type, count] : GdiObjectsByType()) {
        gdi += count;
        types += " " + std::to_string(type) + ":" + std::to_string(count);
    }
    std::printf(
        "soak cycle %d ws-kib %zu private-kib %zu crt-kib %zu system-kib %zu gdi %d user %d static-kib %zu "
        "system-committed-kib %zu gdi-types%s\n",
        cycle, memory.WorkingSetSize / 1024, memory.PrivateUsage / 1024, runtime / 1024, system / 1024, gdi,
        WindowsOfThread(), remains.Bytes() / 1024, committed / 1024, types.c_str());
    std::fflush(stdout);
}
