// SPDX-License-Identifier: MIT
#pragma once

// What the program's own code asks of the window system, seen from inside the
// test program: an import of the program replaced for as long as a hook lives,
// and the messages a window and its controls are handling.

#include <set>
#include <string>

#include <windows.h>

// Replaces one function that the test program imports from a DLL: every call
// that the program's code (the face included, which is linked into it) makes
// to it reaches the replacement until the hook goes.
class ImportHook {
public:
    ImportHook(const char* dll, const char* function, void* replacement);
    ~ImportHook();
    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;
    ImportHook(ImportHook&&) = delete;
    ImportHook& operator=(ImportHook&&) = delete;

    // False when the program does not import the function at all.
    [[nodiscard]] bool Installed() const { return m_slot != nullptr; }
    // The function as it was; null when not installed.
    template <class Function> [[nodiscard]] Function Original() const {
        return reinterpret_cast<Function>(m_original);
    }

private:
    void** m_slot = nullptr;
    void* m_original = nullptr;
};

// Watches a window and the controls in it: whether a message handler of any of
// them was still running when the window was destroyed.
class HandlerWatch {
public:
    explicit HandlerWatch(HWND window);
    ~HandlerWatch();
    HandlerWatch(const HandlerWatch&) = delete;
    HandlerWatch& operator=(const HandlerWatch&) = delete;
    HandlerWatch(HandlerWatch&&) = delete;
    HandlerWatch& operator=(HandlerWatch&&) = delete;

    [[nodiscard]] bool Destroyed() const { return m_destroyed; }
    // The handlers that were running when the window got WM_DESTROY, outermost first, as "class:message".
    [[nodiscard]] const std::string& RunningAtDestroy() const { return m_runningAtDestroy; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                 DWORD_PTR data);
    void Watch(HWND window);

    HWND m_window;
    std::set<HWND> m_watched;
    std::string m_running;
    std::string m_runningAtDestroy;
    bool m_destroyed = false;
};
