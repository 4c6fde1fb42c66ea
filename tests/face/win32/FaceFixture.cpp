// SPDX-License-Identifier: MIT
#include "tests/face/win32/FaceFixture.h"

namespace fs = std::filesystem;

// Copies the char8_t units one by one into char; the bytes stay UTF-8 and are not converted to the
// ANSI code page.
std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

FaceTest::FaceTest()
    : lamps(Utf8(folder.Path()), [this](const std::string& line) { diagnostics.push_back(line); })
    , accessibility(std::make_unique<FakeCom>(com)) {
    // Both pictures are on disk before the frame is built, so they are there whenever the lamps
    // are first loaded.
    folder.Write("red.bmp", SolidBmp(19, 19, FileLit));
    folder.Write("black.bmp", SolidBmp(19, 19, FileDark));
    frame = std::make_unique<FrameWindow>(board, fakes.services, lamps, accessibility);
    frame->ShowMaximized();
    Pump();
}

// The frame was given references to other members, so it goes first. The Pump after it handles
// what its destruction left in the queue.
FaceTest::~FaceTest() {
    frame.reset();
    Pump();
}

// Empties the queue without blocking. PeekMessageW hands out WM_QUIT like any other message, so it
// is recorded in quitPosted and not dispatched. The frame gets first refusal of every other
// message, except in the destructor, where it is already null.
void FaceTest::Pump() {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (message.message == WM_QUIT) {
            quitPosted = true;
            continue;
        }
        if (!frame || !frame->TranslateKeys(message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

// SendMessageW returns once the command is handled; Pump then delivers whatever the handler
// posted.
void FaceTest::Menu(const std::string& item) {
    ::SendMessageW(frame->Handle(), WM_COMMAND, static_cast<WPARAM>(MenuCommandId(std::nullopt, item)), 0);
    Pump();
}

void FaceTest::HelpExit() {
    ::SendMessageW(frame->Handle(), WM_COMMAND,
                   static_cast<WPARAM>(MenuCommandId(ChildKind::Help, "mnuExit")), 0);
    Pump();
}

// The keys are posted, not sent, so that they pass through TranslateKeys in Pump. The low word is
// the repeat count, the scan code starts at bit 16, and the two top bits mark a release: scan code
// 0x1C gives 0x001C0001 down and 0xC01C0001 up.
void FaceTest::Key(UINT key) {
    HWND focus = ::GetFocus();
    ASSERT_NE(focus, nullptr);
    const UINT scan = ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    ::PostMessageW(focus, WM_KEYDOWN, key, static_cast<LPARAM>(1U | (scan << 16U)));
    ::PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(1U | (scan << 16U) | 0xC0000000U));
    Pump();
}

void FaceTest::Click(ChildKind kind, const std::string& control) {
    HWND window = ControlWindow(kind, control);
    ASSERT_NE(window, nullptr) << control;
    ::SendMessageW(window, BM_CLICK, 0, 0);
    Pump();
}

std::string FaceTest::Text(ChildKind kind, const std::string& control) const {
    HWND window = ControlWindow(kind, control);
    if (window == nullptr) {
        // The marker makes a failed comparison name the control that was not found.
        return "<no " + control + ">";
    }
    char text[256] = {};
    const auto length = ::SendMessageA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    return {text, static_cast<std::size_t>(length)};
}

HWND FaceTest::Active() const {
    return reinterpret_cast<HWND>(::SendMessageW(frame->Client(), WM_MDIGETACTIVE, 0, 0));
}

std::vector<std::string> FaceTest::MenuTexts() const {
    std::vector<std::string> texts;
    HMENU bar = ::GetMenu(frame->Handle());
    const int count = ::GetMenuItemCount(bar);
    for (int i = 0; i < count; ++i) {
        char text[64] = {};
        // Items without text are skipped, so an index in the result need not be the item's
        // position in the bar.
        if (::GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION) > 0) {
            texts.emplace_back(text);
        }
    }
    return texts;
}

// The result follows the order of AllChildKinds, not the order in which windows were opened or
// stacked.
std::vector<ChildKind> FaceTest::OpenKinds() const {
    std::vector<ChildKind> open;
    for (const ChildKind kind : AllChildKinds) {
        HWND child = frame->Child(kind);
        if (child != nullptr) {
            EXPECT_TRUE(::IsWindow(child) != 0);
            EXPECT_EQ(::GetParent(child), frame->Client());
            open.push_back(kind);
        }
    }
    return open;
}

std::uint32_t FaceTest::LampPixel(int n, int x, int y) const {
    HWND lamp = ControlWindow(ChildKind::Board, BoardForm::LampName(n));
    auto* bitmap = reinterpret_cast<HBITMAP>(::SendMessageW(lamp, STM_GETIMAGE, IMAGE_BITMAP, 0));
    if (bitmap == nullptr) {
        // Real pixels are masked to 24 bits, so this value cannot be mistaken for a colour.
        return 0xFFFFFFFFU;
    }
    const BmpCorner corner = CornerOf(bitmap, x + 1, y + 1);
    if (corner.width <= x || corner.height <= y) {
        return 0xFFFFFFFFU;
    }
    // Pixels lie row by row: x 3, y 2 in a corner 4 wide is index 2 * 4 + 3 = 11.
    return corner.pixels.at((static_cast<std::size_t>(y) * static_cast<std::size_t>(corner.width)) +
                            static_cast<std::size_t>(x)) &
           0xFFFFFFU;
}

std::string FaceTest::FocusName(ChildKind kind) const {
    HWND focus = ::GetFocus();
    for (const Control& control : DesignOf(kind).controls) {
        // Without the null check, no focus at all would match a control whose window is missing.
        if (focus != nullptr && ControlWindow(kind, control.name) == focus) {
            return control.name;
        }
    }
    return "<focus elsewhere>";
}

std::string FaceTest::AccessibleName(ChildKind kind, const std::string& control) const {
    const auto found = com.names.find(ControlWindow(kind, control));
    return found == com.names.end() ? std::string() : found->second;
}
