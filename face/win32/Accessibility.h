// SPDX-License-Identifier: MIT
#pragma once

#include <string>

struct HWND__;

// What a screen reader says of a control, through the system's accessibility
// property service. Where the system has no such service, nothing happens.
void SetAccessibleName(HWND__* control, const std::string& name);
// Announces the control as a link with its address as its name, and "jump" as its action.
void SetLinkAccessible(HWND__* control, const std::string& address);
// Whether the system took the last name given: false where the service is missing.
bool AccessibleNamesWork();
