// SPDX-License-Identifier: MIT
// Every window of the Windows face in a language whose texts are longer than the design's English:
// each control shows its whole text, measured with GDI in the font the control draws with, and no
// two controls with text overlap unless the design has them so. The pseudo-language says every
// text 40 % longer.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "face/win32/WindowBuilder.h"
#include "platform/win32/Utf16.h"
#include "tests/common/LanguageScope.h"
#include "tests/face/win32/FaceFixture.h"

namespace {

struct WindowRow {
    const char* language;
    ChildKind kind;
    const char* menuItem; // what opens it; none for the welcome window, open from the start
};

std::ostream& operator<<(std::ostream& out, const WindowRow& row) {
    return out << row.language << ' ' << DesignOf(row.kind, EnglishLanguage).name;
}

// The language is chosen before the frame is made, as the program entry does.
struct Speaking {
    // Keeping the scope as a member ties the chosen language to this object's lifetime, so it
    // lasts as long as whatever is derived from it.
    explicit Speaking(const char* code)
        : scope(code) {}
    LanguageScope scope;
};

std::wstring WindowText(HWND window) {
    // One extra character leaves room for the terminating null that GetWindowTextW writes. The
    // resize to the returned count drops it again, so a window without text gives an empty string.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// What of the control's text does not show: empty when it all does.
std::string CutOf(HWND control, ControlKind kind, DisplayScale scale) {
    const std::wstring text = WindowText(control);
    RECT area{};
    ::GetClientRect(control, &area);
    std::pair<int, int> needed;
    // Each kind is measured the way its text is laid out, since a wrong flag would give a size
    // that the control never draws.
    switch (kind) {
    case ControlKind::PushButton:
        // A button's text has less room than its client area, so the area is replaced before width
        // and height are taken from it. Without DT_NOPREFIX an ampersand marks the access key and
        // adds no width of its own.
        area = ButtonTextArea(control, scale);
        needed = DrawnTextSize(control, text, DT_SINGLELINE, 0);
        break;
    case ControlKind::Link:
        needed = DrawnTextSize(control, text, DT_SINGLELINE | DT_NOPREFIX, 0);
        break;
    default:
        // Other kinds may wrap, so the client width is passed as the limit and a longer
        // translation shows up mainly as more height.
        needed =
            DrawnTextSize(control, text, DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS, area.right - area.left);
        break;
    }
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const auto [neededWidth, neededHeight] = needed;
    // An exact fit counts as whole: 120 x 16 needed in 120 x 16 passes, while 121 x 16 is
    // reported.
    if (neededWidth <= width && neededHeight <= height) {
        return {};
    }
    return Narrow(text) + " needs " + std::to_string(neededWidth) + " x " + std::to_string(neededHeight) +
           " px, has " + std::to_string(width) + " x " + std::to_string(height);
}

// Right and bottom edges are exclusive, so neighbours that only touch do not overlap: 0 to 50 and
// 50 to 90 on the same row give an empty intersection.
bool Overlap(const RECT& a, const RECT& b) {
    RECT both{};
    return ::IntersectRect(&both, &a, &b) != 0;
}

// Turns position and size into edges: left 10, top 20, width 100, height 30 becomes 10, 20, 110,
// 50. The result stays in design units, so compare it only with other designed rectangles, not
// with window rectangles.
RECT DesignedRect(const Control& control) {
    return {control.rect.left, control.rect.top, control.rect.left + control.rect.width,
            control.rect.top + control.rect.height};
}

// The order of the bases matters: Speaking comes before FaceTest, so the language is set before
// FaceTest's constructor builds the frame, and is released only after the frame is gone.
class CutTextTest : public ::testing::WithParamInterface<WindowRow>, private Speaking, public FaceTest {
protected:
    CutTextTest()
        : Speaking(GetParam().language) {}
};

TEST_P(CutTextTest, EveryTextShowsWholeAndNoTwoOverlap) {
    const WindowRow& row = GetParam();
    if (row.menuItem != nullptr) {
        Menu(row.menuItem);
    }
    ASSERT_NE(frame->Child(row.kind), nullptr);
    // The scale is read from the opened child, so this has to follow the menu command and the null
    // check.
    const DisplayScale scale{DpiOf(frame->Child(row.kind)), Zoom()};
    const WindowDesign& design = DesignOf(row.kind);
    const WindowDesign& english = DesignOf(row.kind, EnglishLanguage);
    struct Shown {
        const Control* control;
        RECT rect;
    };
    std::vector<Shown> texts;
    for (const Control& control : design.controls) {
        HWND window = ControlWindow(row.kind, control.name);
        ASSERT_NE(window, nullptr) << control.name;
        // Pictures, lines and controls without text are left out, otherwise a label lying on a
        // picture would count as an overlap.
        if (control.kind == ControlKind::Picture || control.kind == ControlKind::Line ||
            WindowText(window).empty()) {
            continue;
        }
        // CutOf returns its measurements as the text of the failure, so comparing with an empty
        // string prints how much room is lacking.
        EXPECT_EQ(CutOf(window, control.kind, scale), "") << control.name << " cuts its text";
        // Screen coordinates serve here because all the rectangles are compared only with each
        // other.
        RECT rect{};
        ::GetWindowRect(window, &rect);
        texts.push_back({&control, rect});
    }
    // With no texts collected the loops below would pass without checking anything.
    ASSERT_FALSE(texts.empty());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 takes each pair once and never compares a control with itself: four
        // texts give six pairs.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            // The English design decides which overlaps are intended. Controls are matched by
            // name, so a name in the translated design has to exist in the English one too.
            const bool designed = Overlap(DesignedRect(english.ControlNamed(texts[i].control->name)),
                                          DesignedRect(english.ControlNamed(texts[j].control->name)));
            EXPECT_FALSE(!designed && Overlap(texts[i].rect, texts[j].rect))
                << texts[i].control->name << " overlaps " << texts[j].control->name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CutTextTest,
                         ::testing::Values(WindowRow{"de", ChildKind::Welcome, nullptr},
                                           WindowRow{"de", ChildKind::Board, "mnuStart"},
                                           WindowRow{"de", ChildKind::Help, "mnuHelp"},
                                           WindowRow{"de", ChildKind::About, "mnuAbout"},
                                           WindowRow{"qps", ChildKind::Welcome, nullptr},
                                           WindowRow{"qps", ChildKind::Board, "mnuStart"},
                                           WindowRow{"qps", ChildKind::Help, "mnuHelp"},
                                           WindowRow{"qps", ChildKind::About, "mnuAbout"}),
                         [](const ::testing::TestParamInfo<WindowRow>& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores; the language prefix keeps the same window apart in two
                             // languages.
                             return std::string(info.param.language) + "_" +
                                    DesignOf(info.param.kind, EnglishLanguage).name;
                         });

// Speaking again stands before FaceTest, so the frame's menu is built in the language under test.
class FrameMenuCutTextTest : public ::testing::WithParamInterface<const char*>,
                             private Speaking,
                             public FaceTest {
protected:
    FrameMenuCutTextTest()
        : Speaking(GetParam()) {}
};

// The menu bar wraps onto another line rather than cut an item; each item stands whole in the frame.
TEST_P(FrameMenuCutTextTest, EveryItemShowsWhole) {
    HWND window = frame->Handle();
    HMENU bar = ::GetMenu(window);
    // Equal counts let one index stand for the same item in the menu bar and in the design.
    ASSERT_EQ(::GetMenuItemCount(bar), static_cast<int>(FrameDesign().menu.size()));
    RECT frameRect{};
    ::GetWindowRect(window, &frameRect);
    NONCLIENTMETRICSW metrics{};
    // The system reads the structure's size from this field, so it must be set before the call.
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    HFONT font = ::CreateFontIndirectW(&metrics.lfMenuFont);
    HDC dc = ::GetDC(window);
    // The previous font is kept so that it can be selected back before the DC is released; a font
    // must not be deleted while a DC still holds it.
    HGDIOBJ before = ::SelectObject(dc, font);
    for (int i = 0; i < ::GetMenuItemCount(bar); ++i) {
        const std::wstring text = Widen(FrameDesign().menu.at(static_cast<std::size_t>(i)).caption);
        RECT needed{};
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, DT_SINGLELINE | DT_CALCRECT);
        RECT item{};
        // For a menu bar the item's rectangle comes in screen coordinates, the same as the frame's
        // from GetWindowRect, so the two can be compared directly.
        ASSERT_NE(::GetMenuItemRect(window, bar, static_cast<UINT>(i), &item), 0);
        RECT inside{};
        EXPECT_GE(item.right - item.left, needed.right - needed.left) << Narrow(text);
        // The intersection equals the item only when the item lies wholly inside: an item from 790
        // to 850 in a frame ending at 800 is clipped to 790 to 800 and fails.
        EXPECT_TRUE(::IntersectRect(&inside, &item, &frameRect) != 0 && ::EqualRect(&inside, &item) != 0)
            << Narrow(text);
    }
    ::SelectObject(dc, before);
    ::ReleaseDC(window, dc);
    ::DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(Languages, FrameMenuCutTextTest, ::testing::Values("de", "qps"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
