// SPDX-License-Identifier: MIT
#include "tests/platform/TestFiles.h"

#include <atomic>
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

fs::path ThisProgram() {
#ifdef _WIN32
    std::string name(MAX_PATH, '\0');
    name.resize(::GetModuleFileNameA(nullptr, name.data(), static_cast<DWORD>(name.size())));
    return name;
#else
    return fs::read_symlink("/proc/self/exe");
#endif
}

long ProcessId() {
#ifdef _WIN32
    return static_cast<long>(::GetCurrentProcessId());
#else
    return static_cast<long>(::getpid());
#endif
}

} // namespace

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    m_path = fs::temp_directory_path() / ("tavolin-test-" + std::to_string(ProcessId()) + "-" +
                                          std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(m_path);
}

TempFolder::~TempFolder() {
    // On Windows a program that is still ending keeps its file; give it a moment.
    std::error_code error;
    for (int attempt = 0; attempt < 50; ++attempt) {
        fs::remove_all(m_path, error);
        if (!error) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

fs::path TempFolder::write(const fs::path& relative, const std::string& text) const {
    fs::path file = m_path / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

fs::path TempFolder::copyHelper(const fs::path& relative) const {
    fs::path target = m_path / relative;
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
    if (!std::getline(in, line) || in.eof()) {
        return -1;
    }
    try {
        return std::stol(line);
    } catch (const std::exception&) {
        return -1;
    }
}
