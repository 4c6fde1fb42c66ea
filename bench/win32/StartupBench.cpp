// SPDX-License-Identifier: MIT
// Start-up to the first painted frame: starts a program, and stops the clock when
// its top-level window of the given class is visible and its thread answers a
// message. Both programs paint their window (UpdateWindow) before their message
// loop runs, so the first answer comes after the first painted frame.
// Usage: startup_bench RUNS PROGRAM WINDOW-CLASS [PROGRAM WINDOW-CLASS...]
//   -> prints the median of each program in ms, one a line, the programs taking turns
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

#include "bench/win32/Clock.h"

namespace {

HWND VisibleWindowOf(DWORD process, const std::string& className) {
    HWND window = nullptr;
    while ((window = ::FindWindowExA(nullptr, window, className.c_str(), nullptr)) != nullptr) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner == process && ::IsWindowVisible(window) != 0) {
            return window;
        }
    }
    return nullptr;
}

// Milliseconds from the start to the first painted frame, or a negative number.
double OneRun(const std::string& program, const std::string& className) {
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const double start = NowMilliseconds();
    if (::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &process) == 0) {
        return -1;
    }
    double elapsed = -1;
    for (int tries = 0; tries < 200000 && elapsed < 0; ++tries) {
        HWND window = VisibleWindowOf(process.dwProcessId, className);
        DWORD_PTR answer = 0;
        if (window != nullptr &&
            ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer) != 0) {
            elapsed = NowMilliseconds() - start;
            ::PostMessageA(window, WM_CLOSE, 0, 0);
        } else {
            ::Sleep(0);
        }
    }
    if (::WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return elapsed;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM WINDOW-CLASS [PROGRAM WINDOW-CLASS...]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    struct Program {
        std::string path;
        std::string windowClass;
        std::vector<double> times;
    };
    std::vector<Program> programs;
    for (int i = 2; i + 1 < argc; i += 2) {
        programs.push_back({argv[i], argv[i + 1], {}});
        OneRun(argv[i], argv[i + 1]); // warms the file cache
    }
    // The programs take turns, so that a change in the machine's load falls on all alike.
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) {
            const double ms = OneRun(program.path, program.windowClass);
            if (ms < 0) {
                std::fprintf(stderr, "startup_bench: %s did not show a %s window\n", program.path.c_str(),
                             program.windowClass.c_str());
                return 1;
            }
            program.times.push_back(ms);
        }
    }
    for (Program& program : programs) {
        std::sort(program.times.begin(), program.times.end());
        std::printf("%.1f\n", program.times[program.times.size() / 2]);
    }
    return 0;
}
