// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// What the system says about the user's languages, as it stands: forms' ChooseLanguage reads it.
struct LanguageSettings {
    // The variables gettext reads, empty when unset. On Windows only LANGUAGE is read: the others
    // there come from Unix-like shells and say nothing about the user's display language.
    std::string language; // LANGUAGE
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
    // Windows: the user's display languages, most preferred first ("de-DE", "en-US"); empty elsewhere.
    std::vector<std::string> displayLanguages;
};

LanguageSettings ReadLanguageSettings();
