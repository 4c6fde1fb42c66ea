// SPDX-License-Identifier: MIT
#include "tests/common/TempFolder.h"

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

long ProcessId() {
#ifdef _WIN32
    return static_cast<long>(::GetCurrentProcessId());
#else
    return static_cast<long>(::getpid());
#endif
}

} // namespace

// The process number keeps apart test programs that run at once, the time stamp keeps apart runs
// that get the same number, and the counter keeps apart folders made within one tick of the clock.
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
        // The overload with an error code doesn't throw, which matters in a destructor. With 50
        // tries and 100 ms between them it gives up after about 5 seconds.
        fs::remove_all(m_path, error);
        if (!error) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

fs::path TempFolder::Write(const fs::path& relative, const std::string& bytes) const {
    fs::path file = m_path / relative;
    fs::create_directories(file.parent_path());
    // Binary mode keeps line ends as given. The unnamed stream closes at the end of this
    // statement, so the bytes are flushed before the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
