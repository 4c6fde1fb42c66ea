// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/FileProblem.h"

// A regular file opened for reading. Opening never waits: whatever else stands under the name (a
// named pipe with no writer, a device, a folder) is refused at once, so a lamp file that is not a
// file cannot hold up the program. One implementation per system (posix/, win32/).
class RegularFile {
public:
    // path is UTF-8; Windows opens it by its UTF-16 name, so any script's letters reach the file.
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    RegularFile(RegularFile&&) = delete;
    RegularFile& operator=(RegularFile&&) = delete;

    [[nodiscard]] bool IsOpen() const { return m_error.Empty(); }
    // Why the file is not open, for one line of diagnostics; empty when it is.
    [[nodiscard]] const FileProblem& Error() const { return m_error; }
    // The file's size in bytes when it was opened.
    [[nodiscard]] std::int64_t Size() const { return m_size; }

    // Reads up to count bytes from offset into out and gives how many it read: fewer only at the
    // end of the file or when reading fails. A read that the system answers whole is one call.
    std::size_t ReadAt(std::int64_t offset, unsigned char* out, std::size_t count);

private:
    std::intptr_t m_handle = -1; // a file descriptor, or a Windows HANDLE
    std::int64_t m_size = 0;
    FileProblem m_error;
};
