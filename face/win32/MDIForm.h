// SPDX-License-Identifier: MIT
#pragma once

// The Windows face of the program. MDIForm is a real multiple-document frame
// (MDICLIENT, DefFrameProc, WM_MDISETMENU) that carries out what FrameRules
// decide; each child window is built from its design by one BuiltWindow and
// has one window procedure per kind, with its state reached through
// GWLP_USERDATA. The board child shows Module1 through BoardView; the about
// and help children reach the outside world only through Services. Keyboard
// handling goes through TranslateKeys: the MDI keys, Left/Right on the board,
// then the dialog keys of the active child.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "face/win32/Handles.h"
#include "forms/FrameRules.h"

class LampFiles;
class Module1;
struct Services;
struct tagMSG;
class ChildWindow;

class MDIForm final : public FrameFace {
public:
    // Creates the frame, hidden, and runs its load: the welcome window opens.
    MDIForm(Module1& board, const Services& services, LampFiles& lamps);
    ~MDIForm() override;
    MDIForm(const MDIForm&) = delete;
    MDIForm& operator=(const MDIForm&) = delete;
    MDIForm(MDIForm&&) = delete;
    MDIForm& operator=(MDIForm&&) = delete;

    void ShowMaximized();
    // The message loop, until the program ends; returns the program's exit code.
    int Run();
    // The keyboard handling of the frame and its active child for one message
    // from the queue; true when it was handled and must not be dispatched.
    bool TranslateKeys(tagMSG& message);

    [[nodiscard]] HWND__* Handle() const { return m_frame; }
    [[nodiscard]] HWND__* Client() const { return m_client; }
    // The child's window, or null when it is closed.
    [[nodiscard]] HWND__* Child(ChildKind kind) const;
    [[nodiscard]] HWND__* ControlOf(ChildKind kind, std::string_view name) const;
    [[nodiscard]] const FrameRules& Rules() const { return m_rules; }

    // FrameFace
    void OpenChild(ChildKind kind) override;
    void CloseChild(ChildKind kind) override;
    void ActivateChild(ChildKind kind) override;
    void ShowMenuOf(std::optional<ChildKind> owner) override;
    void EndProgram() override;

    // What the children report.
    void ChildActivated(ChildKind kind);
    bool ChildCloseRequested(ChildKind kind);
    void AboutOk();

    [[nodiscard]] Module1& Board() const { return m_board; }
    [[nodiscard]] const Services& Outside() const { return m_services; }
    [[nodiscard]] LampFiles& Lamps() const { return m_lamps; }

    // The frame's window procedure, reached through its GWLP_USERDATA.
    std::intptr_t HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

private:
    void OnMenuCommand(int id);
    void RefreshCaption();

    Module1& m_board;
    const Services& m_services;
    LampFiles& m_lamps;
    FrameRules m_rules;
    HWND__* m_frame = nullptr;
    HWND__* m_client = nullptr;
    OwnedMenu m_frameMenu;
    std::array<OwnedMenu, 4> m_childMenus;
    std::array<std::unique_ptr<ChildWindow>, 4> m_children;
    bool m_ended = false;
};
