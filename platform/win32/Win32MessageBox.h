// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/MessageBoxService.h"

// MessageBoxA with an OK button only, titled with the title it is given; it
// returns when the user dismisses it. Texts in UTF-8 are shown in the ANSI
// code page, as the A function takes them.
class Win32MessageBox : public MessageBoxService {
public:
    explicit Win32MessageBox(std::string title);
    void ShowMessage(const std::string& text) override;

private:
    std::string m_title;
};
