// SPDX-License-Identifier: MIT
// Poses a running tavolin.exe for its screenshot (scripts/screenshot-windows.sh):
// "pose" opens the board and turns switches 1, 3, 5, 12, 17, 24 and 31 on;
// "exit" ends the program with its Exit command.
// Usage: pose_board pose|exit
#include <cstdio>
#include <string>

#include <windows.h>

#include "forms/Forms.h"
#include "tests/common/MenuCommandIds.h"

namespace {

// A control's id is 1000 plus its index in the board design's control list, so the fifth control
// (index 4) gets 1004; a name not in the list gives 0.
int ControlId(const std::string& name) {
    const auto& controls = DesignOf(ChildKind::Board).controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name) {
            return 1000 + static_cast<int>(i);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what != "pose" && what != "exit") {
        std::fprintf(stderr, "usage: pose_board pose|exit\n");
        return 2;
    }
    HWND frame = nullptr;
    // Up to 400 tries, 50 ms apart, give a program that is still starting about 20 seconds to
    // create its frame.
    for (int tries = 0; tries < 400 && frame == nullptr; ++tries) {
        frame = ::FindWindowA("TavolinFrame", nullptr);
        ::Sleep(frame == nullptr ? 50 : 0);
    }
    if (frame == nullptr) {
        std::fprintf(stderr, "pose_board: tavolin.exe is not running\n");
        return 1;
    }
    if (what == "exit") {
        ::PostMessageA(frame, WM_COMMAND, static_cast<WPARAM>(MenuCommandId(std::nullopt, "mnuExit")), 0);
        return 0;
    }
    ::SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(MenuCommandId(std::nullopt, "mnuStart")), 0);
    // SendMessage returned only after the frame had handled Start, so the board is looked up
    // without waiting. MDI children belong to the MDIClient window, not directly to the frame.
    HWND client = ::FindWindowExA(frame, nullptr, "MDIClient", nullptr);
    HWND board = ::FindWindowExA(client, nullptr, "TavolinBoard", nullptr);
    // A click toggles its switch, so these lamps end up lit only if their switches were off
    // before.
    for (const int n : {1, 3, 5, 12, 17, 24, 31}) {
        ::SendMessageA(::GetDlgItem(board, ControlId(BoardForm::SwitchButtonName(n))), BM_CLICK, 0, 0);
    }
    ::RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::Sleep(500);
    return board != nullptr ? 0 : 1;
}
