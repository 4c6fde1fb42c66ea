// SPDX-License-Identifier: MIT
#include "face/win32/Handles.h"

#include <windows.h>

// Frees GDI objects and menus for their unique_ptr owners, which skip null.
void GdiObjectDeleter::operator()(void* object) const {
    ::DeleteObject(static_cast<HGDIOBJ>(object));
}

// DestroyWindow also frees an attached menu, so detach it first.
void MenuDeleter::operator()(HMENU__* menu) const {
    ::DestroyMenu(menu);
}
