// SPDX-License-Identifier: MIT
#include "platform/posix/PosixFileTester.h"

#include <sys/stat.h>

// stat follows symbolic links, so a link counts when its target is a regular file.
bool PosixFileTester::FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
