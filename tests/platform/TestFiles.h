// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

#include "tests/common/TempFolder.h"

// Copies the mark helper program to the given place under folder; returns its path.
std::filesystem::path CopyMarkHelper(const TempFolder& folder, const std::filesystem::path& relative);

// The mark the helper leaves when it is started by the given path.
std::filesystem::path MarkOf(const std::filesystem::path& program);

// Waits until the file is there and holds a whole line; false if it never comes.
bool WaitForMark(const std::filesystem::path& mark);

// The process id written in a mark, or -1.
long ReadMark(const std::filesystem::path& mark);
