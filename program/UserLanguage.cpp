// SPDX-License-Identifier: MIT
#include "program/UserLanguage.h"

#include "forms/Language.h"
#include "platform/LanguageSettings.h"

std::string_view UserLanguage() {
    const LanguageSettings settings = ReadLanguageSettings();
    // The chosen code is one of the catalogues' own, so it outlives the settings read here.
    return ChooseLanguage(
        {settings.language, settings.lcAll, settings.lcMessages, settings.lang, settings.displayLanguages});
}
