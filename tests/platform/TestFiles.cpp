// SPDX-License-Identifier: MIT
#include "tests/platform/TestFiles.h"

#include <chrono>
#include <fstream>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Puts copies of a helper program into a test's folder and reads the marks those copies leave, so
// that a test can tell which program really ran. The helper is taken from the folder of the
// running test program, and a mark has the copied program's full path with ".mark" behind it.
fs::path ThisProgram() {
#ifdef _WIN32
    std::string name(MAX_PATH, '\0');
    name.resize(::GetModuleFileNameA(nullptr, name.data(), static_cast<DWORD>(name.size())));
    return name;
#else
    return fs::read_symlink("/proc/self/exe");
#endif
}

} // namespace

fs::path CopyMarkHelper(const TempFolder& folder, const fs::path& relative) {
    fs::path target = folder.Path() / relative;
    fs::create_directories(target.parent_path());
    fs::copy_file(ThisProgram().parent_path() / MARK_HELPER_NAME, target,
                  fs::copy_options::overwrite_existing);
    return target;
}

fs::path MarkOf(const fs::path& program) {
    return fs::path(program.string() + ".mark");
}

bool WaitForMark(const fs::path& mark) {
    // Only a guard against waiting forever on a helper that never ran.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadMark(mark) > 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

long ReadMark(const fs::path& mark) {
    std::ifstream in(mark);
    std::string line;
    // getline reaches the end of the file only when no newline closed the line, so a mark caught
    // half written, such as "12" of "1234" and its newline, counts as not there yet.
    if (!std::getline(in, line) || in.eof()) {
        return -1;
    }
    try {
        return std::stol(line);
    } catch (const std::exception&) {
        return -1;
    }
}
