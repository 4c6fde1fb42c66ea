// SPDX-License-Identifier: MIT
// Started by the tests as a stand-in for a real tool: it leaves a mark next to
// the path it was started by, holding its process id, and ends.
#include <fstream>
#include <string>

#ifdef _WIN32
#include <process.h>
#define TAVOLIN_GETPID _getpid
#else
#include <unistd.h>
#define TAVOLIN_GETPID getpid
#endif

int main(int argc, char** argv) {
    const char* const self = argc > 0 ? argv[0] : nullptr;
    if (self == nullptr) {
        return 1;
    }
    std::ofstream mark(std::string(self) + ".mark");
    mark << TAVOLIN_GETPID() << '\n';
    return mark ? 0 : 1;
}
