// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Why a file cannot be used, for one line of diagnostics: one of the messages below, in English with
// placeholders {1}, {2}, ... (a message of the program's catalogues, which the program translates),
// and what goes into them, in that order.
struct FileProblem {
    std::string_view message; // empty while there is no problem
    std::vector<std::string> values;

    [[nodiscard]] bool Empty() const { return message.empty(); }
    // The message in English with the values in place.
    [[nodiscard]] std::string English() const {
        std::string text;
        for (std::size_t i = 0; i < message.size(); ++i) {
            const std::size_t number = i + 2 < message.size() && message[i] == '{' && message[i + 2] == '}' &&
                                               message[i + 1] >= '1' && message[i + 1] <= '9'
                                           ? static_cast<std::size_t>(message[i + 1] - '0')
                                           : 0;
            if (number != 0 && number <= values.size()) {
                text += values[number - 1];
                i += 2;
            } else {
                text += message[i];
            }
        }
        return text;
    }
};

namespace FileProblems {
inline constexpr std::string_view CannotOpen = "cannot open the file";
inline constexpr std::string_view NotRegular = "not a regular file";
inline constexpr std::string_view NoSuchFile = "there is no such file";
inline constexpr std::string_view NotBmp = "not a BMP file";
inline constexpr std::string_view UnknownHeader = "unknown BMP header size {1}"; // {1}: bytes
inline constexpr std::string_view HeaderCut = "the BMP header is cut short";
inline constexpr std::string_view SizeOutOfRange = "the picture's size {1}x{2} is out of range";
inline constexpr std::string_view MasksCut = "the colour masks are cut short";
inline constexpr std::string_view Compressed = "compressed BMP files are not supported";
inline constexpr std::string_view TableCut = "the colour table is cut short";
inline constexpr std::string_view Depth = "{1} bits per pixel are not supported";
inline constexpr std::string_view PixelsCut = "the pixels are cut short";
inline constexpr std::string_view PixelsUnread = "the pixels cannot be read";
// {1}, {2}: the pixel's place, {3}: its colour's number, {4}: the table's count of colours.
inline constexpr std::string_view BeyondTable =
    "the pixel at {1},{2} uses colour {3}, beyond the colour table's {4} colours";
// By colour: red, green, blue. {1}: the mask, {2}: the bits of a pixel.
inline constexpr std::array<std::string_view, 3> MaskZero{"the red mask is zero", "the green mask is zero",
                                                          "the blue mask is zero"};
inline constexpr std::array<std::string_view, 3> MaskTooWide{
    "the red mask {1} reaches past the {2} bits of a pixel",
    "the green mask {1} reaches past the {2} bits of a pixel",
    "the blue mask {1} reaches past the {2} bits of a pixel"};
inline constexpr std::array<std::string_view, 3> MaskGap{"the red mask {1} is not one run of bits",
                                                         "the green mask {1} is not one run of bits",
                                                         "the blue mask {1} is not one run of bits"};
// Red and green, red and blue, green and blue.
inline constexpr std::array<std::string_view, 3> MasksOverlap{
    "the red and green masks overlap", "the red and blue masks overlap", "the green and blue masks overlap"};

// Every message above, for the tool that lists the catalogues' messages.
inline constexpr std::array<std::string_view, 26> All{
    CannotOpen,      NotRegular,     NoSuchFile,  NotBmp,      UnknownHeader, HeaderCut,
    SizeOutOfRange,  MasksCut,       Compressed,  TableCut,    Depth,         PixelsCut,
    PixelsUnread,    BeyondTable,    MaskZero[0], MaskZero[1], MaskZero[2],   MaskTooWide[0],
    MaskTooWide[1],  MaskTooWide[2], MaskGap[0],  MaskGap[1],  MaskGap[2],    MasksOverlap[0],
    MasksOverlap[1], MasksOverlap[2]};
} // namespace FileProblems
