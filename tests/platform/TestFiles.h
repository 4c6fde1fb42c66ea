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

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    // Creates the file (and its folders) with the given text; returns its path.
    std::filesystem::path write(const std::filesystem::path& relative, const std::string& text) const;
    // Copies the mark helper program to the given place; returns its path.
    std::filesystem::path copyHelper(const std::filesystem::path& relative) const;

private:
    std::filesystem::path m_path;
};

// The mark the helper leaves when it is started by the given path.
std::filesystem::path MarkOf(const std::filesystem::path& program);

// Waits until the file is there and holds a whole line; false if it never comes.
bool WaitForMark(const std::filesystem::path& mark);

// The process id written in a mark, or -1.
long ReadMark(const std::filesystem::path& mark);
