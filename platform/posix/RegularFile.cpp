// SPDX-License-Identifier: MIT
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

RegularFile::RegularFile(const std::string& path) {
    // O_NONBLOCK: opening a named pipe for reading otherwise waits for a writer, perhaps for ever.
    // It changes nothing for the regular file that is all this reads.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        m_error = {FileProblems::CannotOpen, {}};
        return;
    }
    m_handle = descriptor;
    // What was opened, not what the name showed a moment before.
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        m_error = {FileProblems::CannotOpen, {}};
    } else if (!S_ISREG(info.st_mode)) {
        m_error = {FileProblems::NotRegular, {}};
    } else {
        m_size = info.st_size;
    }
}

RegularFile::~RegularFile() {
    if (m_handle >= 0) {
        ::close(static_cast<int>(m_handle));
    }
}

std::size_t RegularFile::ReadAt(std::int64_t offset, unsigned char* out, std::size_t count) {
    if (!IsOpen() || offset < 0) {
        return 0;
    }
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(static_cast<int>(m_handle), out + done, count - done,
                                    static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}
