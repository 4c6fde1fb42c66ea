// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// UTF-8, as the program holds its texts, to the UTF-16 of the window system's W functions and back.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);
