// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The language the user's system asks for (platform's LanguageSettings, read now), chosen as forms'
// ChooseLanguage does: what the program entry hands to SetLanguage once, before the first window.
std::string_view UserLanguage();
