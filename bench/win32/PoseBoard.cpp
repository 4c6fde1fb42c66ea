// SPDX-License-Identifier: MIT
// Poses a running tavolin.exe for its screenshot (scripts/screenshot-windows.sh):
// the board open with switches 1, 3, 5, 12, 17, 24 and 31 on, then the frame's
// window as a 24-bit BMP file, taken from the screen; then it ends the program with Exit.
// Usage: pose_board OUTPUT.bmp
#include <cstdio>
#include <fstream>
#include <vector>

#include <windows.h>

#include "forms/Forms.h"

namespace {

int ControlId(const std::string& name) {
    const auto& controls = DesignOf(ChildKind::Board).controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name) {
            return 1000 + static_cast<int>(i);
        }
    }
    return 0;
}

bool SaveWindow(HWND window, const char* path) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ before = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    const auto stride = static_cast<DWORD>(((width * 3) + 3) & ~3);
    const DWORD imageSize = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + imageSize;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&format.bmiHeader), sizeof(format.bmiHeader));
    out.write(static_cast<const char*>(bits), imageSize);
    ::SelectObject(memory, before);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return out.good();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pose_board OUTPUT.bmp\n");
        return 2;
    }
    HWND frame = nullptr;
    for (int tries = 0; tries < 400 && frame == nullptr; ++tries) {
        frame = ::FindWindowA("TavolinFrame", nullptr);
        ::Sleep(50);
    }
    if (frame == nullptr) {
        std::fprintf(stderr, "pose_board: tavolin.exe is not running\n");
        return 1;
    }
    ::SendMessageA(frame, WM_COMMAND, 100, 0); // Start
    HWND client = ::FindWindowExA(frame, nullptr, "MDIClient", nullptr);
    HWND board = ::FindWindowExA(client, nullptr, "TavolinBoard", nullptr);
    for (const int n : {1, 3, 5, 12, 17, 24, 31}) {
        ::SendMessageA(::GetDlgItem(board, ControlId(BoardForm::SwitchButtonName(n))), BM_CLICK, 0, 0);
    }
    // The focus mark stays with switch 1, where the window put it.
    ::SetForegroundWindow(frame);
    ::RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::Sleep(500);
    const bool saved = SaveWindow(frame, argv[1]);
    ::PostMessageA(frame, WM_COMMAND, 103, 0); // Exit
    return saved ? 0 : 1;
}
