// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "forms/Language.h"

// Speaks a language while it lives, and English again afterwards, as every other test expects.
class LanguageScope {
public:
    explicit LanguageScope(std::string_view code) { SetLanguage(code); }
    ~LanguageScope() { SetLanguage(EnglishLanguage); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    LanguageScope(LanguageScope&&) = delete;
    LanguageScope& operator=(LanguageScope&&) = delete;
};
