// SPDX-License-Identifier: MIT
// The least a Win32 program can do to show what tavolin.exe shows at start: a maximized
// multiple-document frame with the frame's menu, and in it the welcome window maximized
// with its four labels in their designed fonts, texts, places and colours. It carries the
// program's manifest, as the program does (WelcomeFloor.rc.in). Built from
// plain window calls with none of the program's own code beyond the designs' data, it
// tells what the first screen costs by itself (startup.sh), apart from how the program
// builds it.
#include <cmath>
#include <string>

#include <windows.h>

#include "forms/Forms.h"

namespace {

constexpr UINT FirstChildId = 100;
HWND g_client = nullptr;
HBRUSH g_background = nullptr;

std::wstring Wide(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<size_t>(length > 0 ? length : 0));
    return wide;
}

HFONT FontOf(const Font& font) {
    const std::wstring face = Wide(std::string(font.face));
    return ::CreateFontW(-static_cast<int>(std::lround(font.points * 96 / 72)), 0, 0, 0,
                         font.bold ? FW_BOLD : FW_NORMAL, font.italic ? TRUE : FALSE, FALSE, FALSE,
                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH, face.c_str());
}

// 15 twips to the pixel at 96 dots per inch.
RECT PixelsOf(const TwipsRect& twips) {
    constexpr int TwipsPerPixel = 15;
    return {twips.left / TwipsPerPixel, twips.top / TwipsPerPixel, twips.width / TwipsPerPixel,
            twips.height / TwipsPerPixel};
}

LRESULT CALLBACK WelcomeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        const WindowDesign& design = DesignOf(ChildKind::Welcome);
        UINT id = FirstChildId;
        for (const Control& control : design.controls) {
            const RECT place = PixelsOf(control.rect);
            HWND label =
                ::CreateWindowExW(0, L"STATIC", Wide(control.text).c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT,
                                  place.left, place.top, place.right, place.bottom, window,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id++)), nullptr, nullptr);
            ::SendMessageW(label, WM_SETFONT,
                           reinterpret_cast<WPARAM>(FontOf(control.font.value_or(design.font))), FALSE);
        }
        return 0;
    }
    if (message == WM_CTLCOLORSTATIC) {
        ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(g_background);
    }
    return ::DefMDIChildProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        CLIENTCREATESTRUCT client{};
        client.idFirstChild = 1000;
        g_client = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                     WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | MDIS_ALLCHILDSTYLES, 0, 0, 0,
                                     0, window, nullptr, nullptr, &client);
        const WindowDesign& design = DesignOf(ChildKind::Welcome);
        MDICREATESTRUCTW child{};
        child.szClass = L"TavolinWelcomeFloor";
        const std::wstring caption = Wide(design.caption);
        child.szTitle = caption.c_str();
        child.x = child.y = child.cx = child.cy = CW_USEDEFAULT;
        child.style = WS_CAPTION | WS_MAXIMIZE | WS_VISIBLE; // no control box, as designed
        ::SendMessageW(g_client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child));
        return 0;
    }
    if (message == WM_CLOSE) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefFrameProcW(window, g_client, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
    const Rgb background = DesignOf(ChildKind::Welcome).background.rgb;
    g_background = ::CreateSolidBrush(RGB(background.red, background.green, background.blue));

    WNDCLASSEXW frameType{};
    frameType.cbSize = sizeof(frameType);
    frameType.lpfnWndProc = FrameProc;
    frameType.hInstance = instance;
    frameType.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    frameType.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    frameType.lpszClassName = L"TavolinWelcomeFloorFrame";
    ::RegisterClassExW(&frameType);

    WNDCLASSEXW childType = frameType;
    childType.lpfnWndProc = WelcomeProc;
    childType.hbrBackground = g_background;
    childType.lpszClassName = L"TavolinWelcomeFloor";
    ::RegisterClassExW(&childType);

    HMENU menu = ::CreateMenu();
    UINT id = 1;
    for (const MenuItem& item : FrameDesign().menu) {
        ::AppendMenuW(menu, MF_STRING, id++, Wide(item.caption).c_str());
    }
    HWND frame = ::CreateWindowExW(0, frameType.lpszClassName, Wide(FrameDesign().caption).c_str(),
                                   WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu, instance, nullptr);
    ::ShowWindow(frame, SW_SHOWMAXIMIZED);
    ::UpdateWindow(frame);
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (::TranslateMDISysAccel(g_client, &message) == 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return 0;
}
