// SPDX-License-Identifier: MIT
#include "platform/ProgramFolder.h"

#include <unistd.h>

#include <vector>

std::string ProgramFolder() {
    // The name is taken as bytes: a folder whose name is no UTF-8 still holds the lamp files.
    std::vector<char> path(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < path.size()) {
            const std::string file(path.data(), static_cast<std::size_t>(length));
            const std::size_t separator = file.rfind('/');
            return separator == std::string::npos ? std::string() : file.substr(0, separator);
        }
        path.resize(path.size() * 2);
    }
}
