// SPDX-License-Identifier: MIT
// The Windows face in the learner's language: every text reaches the window system whole, in
// UTF-16, and a window whose letters the designed raster face lacks is drawn in one that has them.
#include <ostream>
#include <string>

#include "platform/win32/Utf16.h"
#include "tests/common/LanguageScope.h"
#include "tests/face/win32/FaceFixture.h"

namespace {

struct LanguageRow {
    const char* code;
    const char* frameCaption;
    const char* startMenu;
    const char* boardCaption;
    const char* switchFace;
    const char* linkAction;
};

std::ostream& operator<<(std::ostream& out, const LanguageRow& row) {
    return out << row.code;
}

// The language is chosen before the frame is made, as the program entry does.
struct Speaking {
    explicit Speaking(const char* code)
        : scope(code) {}
    LanguageScope scope;
};

class TranslatedFaceTest : public ::testing::WithParamInterface<LanguageRow>,
                           private Speaking,
                           public FaceTest {
protected:
    TranslatedFaceTest()
        : Speaking(GetParam().code) {}

    static std::string WindowText(HWND window) {
        std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(
            static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return Narrow(text);
    }

    [[nodiscard]] std::string FirstMenuItem() const {
        wchar_t text[64] = {};
        const int length = ::GetMenuStringW(::GetMenu(frame->Handle()), 0, text, 64, MF_BYPOSITION);
        return Narrow(std::wstring_view(text, static_cast<std::size_t>(length)));
    }

    [[nodiscard]] std::string FaceOf(HWND control) const {
        LOGFONTW font{};
        ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
        return Narrow(font.lfFaceName);
    }
};

TEST_P(TranslatedFaceTest, CaptionsMenuAndBoardSpeakTheLanguage) {
    const LanguageRow& row = GetParam();
    // The maximized welcome window's caption follows the frame's.
    EXPECT_EQ(WindowText(frame->Handle()).rfind(std::string(row.frameCaption) + " - [", 0), 0U);
    EXPECT_EQ(FirstMenuItem(), row.startMenu);
    Menu("mnuStart");
    ASSERT_NE(frame->Child(ChildKind::Board), nullptr);
    EXPECT_NE(WindowText(frame->Child(ChildKind::Board)).find(row.boardCaption), std::string::npos);
    EXPECT_EQ(FaceOf(ControlWindow(ChildKind::Board, BoardForm::SwitchButtonName(5))), row.switchFace);
    Menu("mnuHelp");
    EXPECT_EQ(com.defaultActions[ControlWindow(ChildKind::Help, "lblLink")], row.linkAction);
}

// Polish and Turkish letters are missing from the Western raster face too; the pseudo-language's
// accents are all in it.
INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedFaceTest,
    ::testing::Values(
        LanguageRow{"en", "Binary Numbers", "Start", "Binary Number System", "MS Sans Serif", "Jump"},
        LanguageRow{"de", "Binärzahlen", "Start", "Binäres Zahlensystem", "MS Sans Serif", "Springen"},
        LanguageRow{"el", "Δυαδικοί αριθμοί", "Έναρξη", "Δυαδικό σύστημα αρίθμησης", "Microsoft Sans Serif",
                    "Μετάβαση"},
        LanguageRow{"uk", "Двійкові числа", "Почати", "Двійкова система числення", "Microsoft Sans Serif",
                    "Перейти"},
        LanguageRow{"pl", "Liczby dwójkowe", "Rozpocznij", "Dwójkowy system liczbowy", "Microsoft Sans Serif",
                    "Przejdź"},
        LanguageRow{"tr", "İkilik sayılar", "Başlat", "İkilik sayı sistemi", "Microsoft Sans Serif", "Git"},
        LanguageRow{"qps", "[Bíñárý Ñümbérš ~~~~~]", "[Štárt ~]", "[Bíñárý Ñümbér Šýštém ~~~~~~~]",
                    "MS Sans Serif", "[Jümp ~]"}),
    [](const ::testing::TestParamInfo<LanguageRow>& info) { return std::string(info.param.code); });

} // namespace
