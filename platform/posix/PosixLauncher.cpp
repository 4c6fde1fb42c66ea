// SPDX-License-Identifier: MIT
#include "platform/posix/PosixLauncher.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ; // NOLINT(readability-redundant-declaration): not declared by every libc header

bool PosixLauncher::Start(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::vector<char> argument(path.begin(), path.end());
    argument.push_back('\0');
    char* const argv[] = {argument.data(), nullptr};
    pid_t pid = 0;
    // glibc reports a failed exec here, as the return value, before the call returns.
    if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return true;
}
