// SPDX-License-Identifier: MIT
#include "platform/LanguageSettings.h"

#include <cstdlib>

namespace {

// Collects the language variables from the environment. An unset one becomes an empty string,
// since a std::string must not be built from getenv's null.
std::string Variable(const char* name) {
    const char* value = std::getenv(name); // NOLINT(concurrency-mt-unsafe): read once at start
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

LanguageSettings ReadLanguageSettings() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"), {}};
}
