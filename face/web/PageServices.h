// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/MessageBoxService.h"
#include "platform/Shell.h"

// The page's message box: a modal alert dialog titled with the program's title, with one OK button.
// It cannot hold the caller up as a desktop's does; the page keeps the rest inert until it is answered.
class PageMessageBox : public MessageBoxService {
public:
    void ShowMessage(const std::string& text) override;
};

// Opens an address in a new tab that learns nothing of the page (noopener, noreferrer).
class PageShell : public Shell {
public:
    void Open(const std::string& address) override;
};
