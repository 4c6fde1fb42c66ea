// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

struct HWND__;

// An object that answers the messages of one window. The window procedure of every class
// registered here is the same: it finds the object through the window's GWLP_USERDATA, which
// it takes from the creation parameter (an MDI child's from its MDICREATESTRUCT) as the window
// is made. The object outlives its window.
class WindowObject {
public:
    // The window the object answers for. Until it is the window (before WM_CREATE, or before
    // CreateWindow returns for an object that learns its window only then) and after
    // WM_NCDESTROY, the class's default procedure answers.
    [[nodiscard]] virtual HWND__* Window() const = 0;
    virtual std::intptr_t HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
    // WM_CREATE has come: the window exists, and this message is the first the object may answer.
    virtual void Created(HWND__* window);

protected:
    WindowObject() = default;
    ~WindowObject() = default;
    WindowObject(const WindowObject&) = default;
    WindowObject& operator=(const WindowObject&) = default;
    WindowObject(WindowObject&&) = default;
    WindowObject& operator=(WindowObject&&) = default;
};

// Which of the window system's procedures answers what the object leaves to it: the frame's, an MDI
// child's, or that of a control of the program's own inside a window.
enum class WindowRole { Frame, MdiChild, Control };

enum class WindowCursor { Arrow, Hand };

struct WindowClass {
    const wchar_t* name;
    WindowRole role;
    // The system colour (a COLOR_ index) the window system fills the window with; none when below 0.
    int background = -1;
    WindowCursor cursor = WindowCursor::Arrow;
};

// Registers the class, once in the process; a frame or a child with the program's icon.
void RegisterWindowClass(const WindowClass& type);
