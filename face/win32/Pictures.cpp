// SPDX-License-Identifier: MIT
#include "face/win32/Pictures.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include <windows.h>

#include "face/win32/Resources.h"
#include "forms/Forms.h"
#include "platform/win32/Win32Shell.h"

namespace {

const wchar_t* ResourceOf(Picture picture) {
    switch (picture) {
    case Picture::DarkLamp:
        return MAKEINTRESOURCEW(IDB_LAMP_DARK);
    case Picture::LitLamp:
        return MAKEINTRESOURCEW(IDB_LAMP_LIT);
    case Picture::Logo:
        return MAKEINTRESOURCEW(IDB_LOGO);
    case Picture::None:
        break;
    }
    return nullptr;
}

OwnedBitmap LoadResourceBitmap(const wchar_t* name) {
    if (name == nullptr) {
        return nullptr;
    }
    return OwnedBitmap(static_cast<HBITMAP>(
        ::LoadImageW(::GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

} // namespace

// The corner of a bitmap, read back through GetDIBits as 32-bit pixels, top row first.
BmpCorner CornerOf(HBITMAP bitmap, int maxWidth, int maxHeight) {
    BmpCorner corner;
    BITMAP info{};
    if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(info), &info) == 0) {
        return corner;
    }
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = info.bmWidth;
    format.bmiHeader.biHeight = -info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> all(static_cast<std::size_t>(info.bmWidth) *
                                   static_cast<std::size_t>(info.bmHeight));
    HDC screen = ::GetDC(nullptr);
    const int rows =
        ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), all.data(), &format, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    if (rows != info.bmHeight) {
        return corner;
    }
    corner.width = std::min<int>(info.bmWidth, maxWidth);
    corner.height = std::min<int>(info.bmHeight, maxHeight);
    corner.pixels.reserve(static_cast<std::size_t>(corner.width) * static_cast<std::size_t>(corner.height));
    for (int y = 0; y < corner.height; ++y) {
        for (int x = 0; x < corner.width; ++x) {
            corner.pixels.push_back(
                0xFF000000U | all[(static_cast<std::size_t>(y) * static_cast<std::size_t>(info.bmWidth)) +
                                  static_cast<std::size_t>(x)]);
        }
    }
    return corner;
}

OwnedBitmap LoadBuiltInBitmap(Picture picture) {
    return LoadResourceBitmap(ResourceOf(picture));
}

BmpCorner BuiltInPicture(Picture picture, int maxWidth, int maxHeight) {
    const OwnedBitmap bitmap = LoadBuiltInBitmap(picture);
    return CornerOf(bitmap.get(), maxWidth, maxHeight);
}

OwnedBitmap BoxBitmap(const BmpCorner& corner, int boxWidth, int boxHeight, std::uint32_t ground) {
    boxWidth = std::max(boxWidth, 1);
    boxHeight = std::max(boxHeight, 1);
    // 24 bits per pixel: a 32-bit picture would be blended by its (empty) alpha channel.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = boxWidth;
    format.bmiHeader.biHeight = -boxHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    OwnedBitmap bitmap(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) {
        return nullptr;
    }
    const auto stride = static_cast<std::size_t>(((boxWidth * 3) + 3) & ~3);
    auto* rows = static_cast<std::uint8_t*>(bits);
    for (int y = 0; y < boxHeight; ++y) {
        std::uint8_t* row = rows + (static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < boxWidth; ++x) {
            std::uint32_t pixel = ground;
            if (x < corner.width && y < corner.height) {
                pixel = corner.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(corner.width)) +
                                      static_cast<std::size_t>(x)];
            }
            row[(x * 3) + 0] = static_cast<std::uint8_t>(pixel & 0xFFU);
            row[(x * 3) + 1] = static_cast<std::uint8_t>((pixel >> 8U) & 0xFFU);
            row[(x * 3) + 2] = static_cast<std::uint8_t>((pixel >> 16U) & 0xFFU);
        }
    }
    ::GdiFlush();
    return bitmap;
}

LampFiles::LampFiles(std::string folder, Diagnostics diagnostics)
    : m_folder(std::move(folder))
    , m_diagnostics(std::move(diagnostics)) {
    if (!m_diagnostics) {
        // Debuggers show the ANSI code page.
        m_diagnostics = [](const std::string& line) {
            ::OutputDebugStringA(Utf8ToAnsi(line + "\n").c_str());
        };
    }
}

BmpCorner LampFiles::Read(bool lit, int maxWidth, int maxHeight) {
    const std::string path = m_folder + "\\" + std::string(BoardForm::LampFileName(lit));
    BmpReadResult read = ReadBmpCorner(path, maxWidth, maxHeight);
    bool& reported = m_reported[lit ? 1 : 0];
    if (!reported) {
        reported = true;
        m_diagnostics(read.ok ? "Tavolin: lamp picture " + path + " read"
                              : "Tavolin: lamp picture " + path + " not used (" + read.error +
                                    "); the built-in picture stands in");
    }
    if (read.ok) {
        return std::move(read.corner);
    }
    return BuiltInPicture(lit ? Picture::LitLamp : Picture::DarkLamp, maxWidth, maxHeight);
}

std::string LampFiles::ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find_last_of(L"\\/") == std::wstring::npos ? 0 : path.find_last_of(L"\\/"));
    // In UTF-8, which names every folder; the ANSI code page does not.
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr,
                                            0, nullptr, nullptr);
    std::string folder(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), folder.data(), bytes,
                          nullptr, nullptr);
    return folder;
}
