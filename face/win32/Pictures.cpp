// SPDX-License-Identifier: MIT
#include "face/win32/Pictures.h"

#include <algorithm>
#include <vector>

#include <windows.h>

#include "face/win32/Resources.h"
#include "program/LampSource.h"

// The corner of a bitmap, read back through GetDIBits as 32-bit pixels, top row first.
BmpCorner CornerOf(HBITMAP bitmap, int maxWidth, int maxHeight) {
    BmpCorner corner;
    BITMAP info{};
    // GetObjectW gives 0 for a handle that is no bitmap; such a handle and a null one both end in
    // an empty corner.
    if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(info), &info) == 0) {
        return corner;
    }
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks for the rows top-down, so that row y starts at y * bmWidth below. A
    // positive one would put the bottom row first.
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
    // GetDIBits returns the number of rows it copied. A partial read is dropped before the corner
    // gets a size, so a caller never sees half a picture.
    if (rows != info.bmHeight) {
        return corner;
    }
    // The limits crop and never scale: a bitmap of 300 x 200 with limits 100 x 400 gives its
    // top-left 100 x 200 pixels.
    corner.width = std::min<int>(info.bmWidth, maxWidth);
    corner.height = std::min<int>(info.bmHeight, maxHeight);
    corner.pixels.reserve(static_cast<std::size_t>(corner.width) * static_cast<std::size_t>(corner.height));
    for (int y = 0; y < corner.height; ++y) {
        for (int x = 0; x < corner.width; ++x) {
            // The buffer's rows are as wide as the whole bitmap, not as the corner, hence the
            // index by bmWidth. BI_RGB leaves the top byte without meaning, so it is set to FF.
            corner.pixels.push_back(
                0xFF000000U | all[(static_cast<std::size_t>(y) * static_cast<std::size_t>(info.bmWidth)) +
                                  static_cast<std::size_t>(x)]);
        }
    }
    return corner;
}

BmpCorner ScaledCorner(const BmpCorner& corner, int width, int height) {
    // An empty corner has no pixel to sample, and a size of zero or less cannot be drawn: both
    // give the corner back as it is.
    if ((width == corner.width && height == corner.height) || corner.width <= 0 || corner.height <= 0 ||
        width <= 0 || height <= 0) {
        return corner;
    }
    BmpCorner scaled;
    scaled.width = width;
    scaled.height = height;
    scaled.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Integer division picks the source row and stays below corner.height, as y is below
        // height. Two rows drawn as three come from rows 0, 0 and 1; three drawn as two come from
        // rows 0 and 1.
        const auto from = static_cast<std::size_t>((y * corner.height) / height);
        for (int x = 0; x < width; ++x) {
            scaled.pixels.push_back(corner.pixels[(from * static_cast<std::size_t>(corner.width)) +
                                                  static_cast<std::size_t>((x * corner.width) / width)]);
        }
    }
    return scaled;
}

OwnedBitmap LoadLogo() {
    return OwnedBitmap(static_cast<HBITMAP>(::LoadImageW(
        ::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

BmpCorner DesignedCorner(Picture picture, int maxWidth, int maxHeight) {
    switch (picture) {
    case Picture::DarkLamp:
    case Picture::LitLamp:
        return LampSource::BuiltIn(picture == Picture::LitLamp, maxWidth, maxHeight);
    case Picture::Logo: {
        const OwnedBitmap logo = LoadLogo();
        // CornerOf copies the pixels out, so the bitmap can be freed on return.
        return CornerOf(logo.get(), maxWidth, maxHeight);
    }
    case Picture::None:
        break;
    }
    return {};
}

OwnedBitmap BoxBitmap(const BmpCorner& corner, int boxWidth, int boxHeight, std::uint32_t ground) {
    // At least one pixel each way: a negative height would also turn the row order round, as the
    // header below takes -boxHeight.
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
    // Rows of a DIB start at multiples of four bytes: a row of 5 pixels has 15 bytes and takes (15
    // + 3) & ~3 = 16.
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
            // A 24-bit DIB stores blue, green, red. The pixel 0xFF102030 becomes the bytes 30, 20,
            // 10, and its top byte is dropped.
            row[(x * 3) + 0] = static_cast<std::uint8_t>(pixel & 0xFFU);
            row[(x * 3) + 1] = static_cast<std::uint8_t>((pixel >> 8U) & 0xFFU);
            row[(x * 3) + 2] = static_cast<std::uint8_t>((pixel >> 16U) & 0xFFU);
        }
    }
    ::GdiFlush();
    return bitmap;
}
