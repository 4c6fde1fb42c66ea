// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "face/win32/WindowClass.h"

struct HFONT__;
struct HWND__;

// One of the designs' links: a web link that takes the focus, drawn in the colours and font its
// window gives it, with a focus mark. Like a button, it reports BN_CLICKED to its window on a
// release inside it after a press inside it, and on Enter or Space. Its window is made with the
// object as the creation parameter, in the class LinkControl::ClassName.
class LinkControl final : public WindowObject {
public:
    static constexpr const wchar_t* ClassName = L"TavolinLink";
    // Registers the class, once in the process, its cursor the hand.
    static void Register();

    LinkControl() = default;
    ~LinkControl();
    LinkControl(const LinkControl&) = delete;
    LinkControl& operator=(const LinkControl&) = delete;
    LinkControl(LinkControl&&) = delete;
    LinkControl& operator=(LinkControl&&) = delete;

    [[nodiscard]] HWND__* Window() const override { return m_window; }
    std::intptr_t HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    void Created(HWND__* window) override;

private:
    void Paint();
    void NotifyClick();

    HWND__* m_window = nullptr;
    HFONT__* m_font = nullptr;
};
