// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "forms/Layout.h"

// A face's text measure with simple metrics: a letter is 0.45 of its font's height wide, a digit
// 0.55 of it and a capital 0.6, a line 1.2 heights high; labels wrap at blanks, other controls keep
// one line, and a button draws a frame of 4 × 3 design pixels around its text.
class FakeMeasure {
public:
    static constexpr std::pair<int, int> ButtonFrame{4, 3};

    static std::vector<double> Advances(const Font& font, const DisplayScale& scale, std::string_view text) {
        const double height = scale.FontHeight(font.points);
        std::vector<double> advances;
        for (const char c : text) {
            if ((static_cast<unsigned char>(c) & 0xC0U) == 0x80U) {
                continue; // the rest of a UTF-8 sequence: one character
            }
            const double share = c >= '0' && c <= '9' ? 0.55 : c >= 'A' && c <= 'Z' ? 0.6 : 0.45;
            advances.push_back(height * share);
        }
        return advances;
    }

    static int LineHeight(const Font& font, const DisplayScale& scale) {
        return static_cast<int>(std::ceil(scale.FontHeight(font.points) * 1.2));
    }

    static int Width(const Font& font, const DisplayScale& scale, std::string_view text) {
        double sum = 0;
        for (const double advance : Advances(font, scale, text)) {
            sum += advance;
        }
        return static_cast<int>(std::ceil(sum));
    }

    // Lines break at each line feed (a carriage return before it takes no room), and a label's
    // also between words where the next would pass wrapWidth.
    static PixelSize Extent(const Control& control, const Font& font, const DisplayScale& scale,
                            std::string_view text, int wrapWidth) {
        const bool wrap = control.kind == ControlKind::Label && wrapWidth > 0;
        int lines = 0;
        int widest = 0;
        std::size_t paragraph = 0;
        while (paragraph <= text.size()) {
            const std::size_t feed = std::min(text.find('\n', paragraph), text.size());
            std::string_view rest = text.substr(paragraph, feed - paragraph);
            if (!rest.empty() && rest.back() == '\r') {
                rest.remove_suffix(1);
            }
            // Each line takes words while they fit; the first word of a line always goes on it.
            do {
                std::size_t take = rest.size();
                if (wrap) {
                    std::size_t blank = rest.find(' ');
                    take = blank == std::string_view::npos ? rest.size() : blank;
                    while (blank != std::string_view::npos) {
                        const std::size_t next = std::min(rest.find(' ', blank + 1), rest.size());
                        if (Width(font, scale, rest.substr(0, next)) > wrapWidth) {
                            break;
                        }
                        take = next;
                        blank = next < rest.size() ? next : std::string_view::npos;
                    }
                }
                widest = std::max(widest, Width(font, scale, rest.substr(0, take)));
                ++lines;
                rest.remove_prefix(std::min(take + 1, rest.size()));
            } while (!rest.empty());
            paragraph = feed + 1;
        }
        PixelSize size{widest, lines * LineHeight(font, scale)};
        if (control.kind == ControlKind::PushButton) {
            size.width += 2 * scale.Scale(ButtonFrame.first);
            size.height += 2 * scale.Scale(ButtonFrame.second);
        }
        return size;
    }

    static TextMeasure Make() { return {Extent, Advances, {}}; }
};
