// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

struct HWND__;

// What a process holds, read the same way in the soak of the program's frame (SoakBench.cpp) and
// in that of the plain program that makes the same windows (SoakFloor.cpp); see SoakBench.cpp for
// the columns.

// The static controls of the frame's windows, each with the block its window procedure keeps
// beside it (under Wine, the first pointer of the window's extra bytes) and the font in it. A
// control that has gone and whose block is still in use, with its font still in it, is counted.
class StaticRemains {
public:
    void Look(HWND__* frame);
    [[nodiscard]] std::size_t Bytes() const { return m_bytes; }

private:
    struct Kept {
        std::uintptr_t block;
        std::uintptr_t font;
    };
    std::map<HWND__*, Kept> m_known;
    std::size_t m_bytes = 0;
};

// One line of readings: "soak cycle N ws-kib ...", as soak.sh reads it.
void Report(int cycle, const StaticRemains& remains);

// The blocks in use in the heaps other than the C runtime's, by address and size.
std::map<const void*, std::size_t> SystemBlocks();
// The blocks added since `before`, by size, each size with the printable start of one of them.
void PrintAddedBlocks(const std::map<const void*, std::size_t>& before);
