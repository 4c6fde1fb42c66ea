// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    TempFolder(TempFolder&&) = delete;
    TempFolder& operator=(TempFolder&&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    // Creates the file (and its folders) with the given bytes; returns its path.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};
