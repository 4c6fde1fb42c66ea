// SPDX-License-Identifier: MIT
#include "face/web/PageServices.h"

#include "face/web/Page.h"
#include "forms/Forms.h"
#include "forms/Language.h"

// Hands messages and links to the page as C strings; the translated OK is a temporary that lives
// until its call ends.
void PageMessageBox::ShowMessage(const std::string& text) {
    const std::string title(AppInfo::Title());
    tavolin_page_message(title.c_str(), text.c_str(), std::string(Translate("OK")).c_str());
}

void PageShell::Open(const std::string& address) {
    tavolin_page_open_link(address.c_str());
}
