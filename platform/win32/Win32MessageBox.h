// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/MessageBoxService.h"

// MessageBoxW with an OK button only, titled with the title it is given; it
// returns when the user dismisses it. Texts in UTF-8 show whole in any
// language, whatever the system's ANSI code page.
class Win32MessageBox : public MessageBoxService {
public:
    explicit Win32MessageBox(std::string title);
    void ShowMessage(const std::string& text) override;

private:
    std::string m_title;
};
