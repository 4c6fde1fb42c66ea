// SPDX-License-Identifier: MIT
#include "bench/win32/Clock.h"

#include <windows.h>

double NowMilliseconds() {
    LARGE_INTEGER counter{};
    LARGE_INTEGER frequency{};
    ::QueryPerformanceCounter(&counter);
    ::QueryPerformanceFrequency(&frequency);
    // Dividing as doubles keeps fractions of a millisecond: 25,000 ticks at 10,000,000 a second
    // give 2.5.
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}
