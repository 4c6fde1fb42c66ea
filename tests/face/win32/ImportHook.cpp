// SPDX-License-Identifier: MIT
#include "tests/face/win32/ImportHook.h"

#include <cstring>

#include <commctrl.h>

namespace {

// Swaps one entry in the test program's own import table, and records which message handlers are
// nested when a window is destroyed. ImportHook finds the slot by DLL and function name, and its
// destructor puts the saved pointer back. HandlerWatch subclasses a window and its descendants;
// Proc appends each message before passing it on and cuts it off afterwards, so m_running mirrors
// the handlers still on the stack.
void Replace(void** slot, void* value) {
    DWORD before = 0;
    ::VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &before);
    *slot = value;
    ::VirtualProtect(slot, sizeof(*slot), before, &before);
}

} // namespace

ImportHook::ImportHook(const char* dll, const char* function, void* replacement) {
    // The null name means the executable itself, so calls that other DLLs make through their own
    // import tables are not redirected.
    auto* base = reinterpret_cast<unsigned char*>(::GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* module = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         imports.VirtualAddress != 0 && module->Name != 0; ++module) {
        // Once loaded, FirstThunk holds addresses; the names are found only through
        // OriginalFirstThunk, so a module without it cannot be searched.
        if (_stricmp(reinterpret_cast<const char*>(base + module->Name), dll) != 0 ||
            module->OriginalFirstThunk == 0) {
            continue;
        }
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
        // Both arrays run in parallel: the name at index i belongs to the address at index i, and
        // a zero entry ends the list.
        for (std::size_t i = 0; names[i].u1.AddressOfData != 0; ++i) {
            if (IMAGE_SNAP_BY_ORDINAL(names[i].u1.Ordinal)) {
                continue;
            }
            const auto* named =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names[i].u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(named->Name), function) == 0) {
                m_slot = reinterpret_cast<void**>(&slots[i].u1.Function);
                m_original = *m_slot;
                Replace(m_slot, replacement);
                return;
            }
        }
    }
}

ImportHook::~ImportHook() {
    if (m_slot != nullptr) {
        Replace(m_slot, m_original);
    }
}

HandlerWatch::HandlerWatch(HWND window)
    : m_window(window) {
    // Only controls that exist now are watched; later ones are not added.
    Watch(window);
    ::EnumChildWindows(
        window,
        [](HWND control, LPARAM self) -> BOOL {
            reinterpret_cast<HandlerWatch*>(self)->Watch(control);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
}

HandlerWatch::~HandlerWatch() {
    for (HWND window : m_watched) {
        ::RemoveWindowSubclass(window, Proc, 1);
    }
}

void HandlerWatch::Watch(HWND window) {
    if (::SetWindowSubclass(window, Proc, 1, reinterpret_cast<DWORD_PTR>(this)) != FALSE) {
        m_watched.insert(window);
    }
}

LRESULT CALLBACK HandlerWatch::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                    DWORD_PTR data) {
    auto* self = reinterpret_cast<HandlerWatch*>(data);
    // Copied before WM_DESTROY itself is appended, so the text is empty when no watched handler
    // was running.
    if (message == WM_DESTROY && window == self->m_window) {
        self->m_destroyed = true;
        self->m_runningAtDestroy = self->m_running;
    }
    // The window is gone after this message, so it leaves the set and the destructor does not
    // touch its handle.
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(window, Proc, 1);
        self->m_watched.erase(window);
        return ::DefSubclassProc(window, message, wParam, lParam);
    }
    char name[32] = {};
    ::GetClassNameA(window, name, sizeof(name));
    // A Button whose WM_LBUTTONUP sends WM_COMMAND to a window of class Parent gives "Button:514 >
    // Parent:273"; cutting back to the mark leaves "Button:514" when the inner handler returns.
    const std::size_t mark = self->m_running.size();
    self->m_running +=
        std::string(self->m_running.empty() ? "" : " > ") + name + ":" + std::to_string(message);
    const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
    self->m_running.resize(mark);
    return result;
}
