// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/Forms.h"
#include "forms/Language.h"

// What tests look up in the designs and the program does not: a child by its
// design's name, a control's place among its window's controls by its name, and
// the board's phrases in the language spoken now.

// The kind whose design carries that name ("frmlights" and so on).
inline ChildKind ChildKindNamed(std::string_view name) {
    for (const ChildKind kind : AllChildKinds) {
        if (DesignOf(kind, EnglishLanguage).name == name) {
            return kind;
        }
    }
    throw std::out_of_range("no child window is named " + std::string(name));
}

inline const BoardForm::Phrases& CurrentPhrases() {
    return BoardForm::PhrasesOf(CurrentLanguage());
}

// Where the control of that name stands among its window's designed controls: how a test reaches
// the control a face built for it. The place is the same in every language.
inline std::size_t ControlPlace(ChildKind kind, std::string_view name) {
    const WindowDesign& design = DesignOf(kind);
    return design.IndexOf(design.ControlNamed(name));
}
