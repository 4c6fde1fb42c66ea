// SPDX-License-Identifier: MIT
#include "platform/RegularFile.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>

namespace {

// Opens a file once, refuses whatever is not a regular file on disk, and reads from it at given
// offsets. The constructor leaves either a size or an error, and ReadAt gives 0 bytes when there
// is an error. A refused file's handle stays open until destruction, so the destructor tests the
// handle and not IsOpen().
HANDLE HandleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

RegularFile::RegularFile(const std::string& path) {
    // Narrow names go through the ANSI code page, which cannot name every folder.
    const std::filesystem::path wide(std::u8string(path.begin(), path.end()));
    // Opening a pipe or a device never waits; only reading from one could.
    const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A folder cannot be opened this way at all: say what it is.
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        m_error = {attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                       ? FileProblems::NotRegular
                       : FileProblems::CannotOpen,
                   {}};
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(file);
    const bool onDisk = ::GetFileType(file) == FILE_TYPE_DISK;
    BY_HANDLE_FILE_INFORMATION info{};
    if (onDisk && ::GetFileInformationByHandle(file, &info) == FALSE) {
        m_error = {FileProblems::CannotOpen, {}};
    } else if (!onDisk || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        m_error = {FileProblems::NotRegular, {}};
    } else {
        // Windows gives the size in two 32-bit halves: high 1 and low 0 make 4 GiB.
        m_size = static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32U) |
                                           info.nFileSizeLow);
    }
}

RegularFile::~RegularFile() {
    if (m_handle != -1) {
        ::CloseHandle(HandleOf(m_handle));
    }
}

std::size_t RegularFile::ReadAt(std::int64_t offset, unsigned char* out, std::size_t count) {
    if (!IsOpen() || offset < 0) {
        return 0;
    }
    std::size_t done = 0;
    while (done < count) {
        const auto at = static_cast<std::uint64_t>(offset) + done;
        // The file was opened without FILE_FLAG_OVERLAPPED, so ReadFile still waits, but it starts
        // at this offset and no seek is needed.
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFU);
        where.OffsetHigh = static_cast<DWORD>(at >> 32U);
        // ReadFile takes a 32-bit count, so larger requests go in pieces of at most 1 GiB.
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(count - done, 1U << 30U));
        DWORD got = 0;
        // With an offset given, a read at the end of the file returns FALSE, so the end and a
        // failure both stop here.
        if (::ReadFile(HandleOf(m_handle), out + done, wanted, &got, &where) == FALSE || got == 0) {
            break;
        }
        done += got;
    }
    return done;
}
