// SPDX-License-Identifier: MIT
// The program entry of the browser face: what the page's renderer calls. Each export is a plain C
// function; the page starts the program once its code has loaded, and again after Exit.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/Module1.h"
#include "face/web/Page.h"
#include "face/web/WebFrame.h"
#include "forms/Forms.h"
#include "forms/Language.h"
#include "program/UserLanguage.h"

namespace {

// The lamp files stand beside the page.
constexpr const char* LampFolder = ".";

struct Program {
    Module1 board;
    WebFrame frame{board, LampFolder};
};

std::unique_ptr<Program>& Running() {
    static std::unique_ptr<Program> program;
    return program;
}

// Where the page puts a lamp file's bytes before it hands them over.
std::vector<unsigned char>& LampRoom() {
    static std::vector<unsigned char> room;
    return room;
}

bool IsChild(int window) {
    return window >= 0 && static_cast<std::size_t>(window) < AllChildKinds.size();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tavolin_start() {
    static const bool chosen = [] {
        // The learner's language, before anything is said or shown.
        SetLanguage(UserLanguage());
        return true;
    }();
    static_cast<void>(chosen);
    tavolin_page_language(std::string(CurrentLanguage()).c_str());
    Running().reset();
    Running() = std::make_unique<Program>();
    Running()->frame.Load();
}

EMSCRIPTEN_KEEPALIVE void tavolin_control_activated(int window, int index) {
    if (Running() && IsChild(window) && index >= 0) {
        Running()->frame.ControlActivated(static_cast<ChildKind>(window), static_cast<std::size_t>(index));
    }
}

EMSCRIPTEN_KEEPALIVE void tavolin_menu_activated(int index) {
    if (Running() && index >= 0) {
        Running()->frame.MenuActivated(static_cast<std::size_t>(index));
    }
}

EMSCRIPTEN_KEEPALIVE void tavolin_close_box(int window) {
    if (Running() && IsChild(window)) {
        Running()->frame.CloseBoxActivated(static_cast<ChildKind>(window));
    }
}

EMSCRIPTEN_KEEPALIVE void tavolin_child_activated(int window) {
    if (Running() && IsChild(window)) {
        Running()->frame.ChildActivated(static_cast<ChildKind>(window));
    }
}

EMSCRIPTEN_KEEPALIVE unsigned char* tavolin_lamp_room(int size) {
    LampRoom().assign(static_cast<std::size_t>(size > 0 ? size : 0), 0);
    return LampRoom().data();
}

// size: how many bytes of the room the page filled, or less than 0 when there is no such file.
EMSCRIPTEN_KEEPALIVE void tavolin_lamp_file(int lit, int size) {
    std::optional<std::vector<unsigned char>> bytes;
    if (size >= 0 && static_cast<std::size_t>(size) <= LampRoom().size()) {
        LampRoom().resize(static_cast<std::size_t>(size));
        bytes = std::move(LampRoom());
    }
    LampRoom() = {};
    if (Running()) {
        Running()->frame.LampFileFetched(lit != 0, std::move(bytes));
    }
}

} // extern "C"
