// SPDX-License-Identifier: MIT
#include "face/win32/BoardWindow.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <windows.h>

#include "board/Module1.h"
#include "face/win32/Accessibility.h"
#include "face/win32/Pictures.h"
#include "face/win32/WindowBuilder.h"
#include "platform/win32/Utf16.h"
#include "program/BoardPresenter.h"

namespace {

// The board. While it is open the board module shows itself through the window's
// BoardPresenter, which decides what the controls show and what a screen reader hears
// of them; this window only carries that out on the control at the place it names.
class BoardWindow final : public ChildWindow, private ControlSurface {
public:
    explicit BoardWindow(const ChildContext& context)
        : ChildWindow(ChildKind::Board, context)
        , m_presenter(*this, context.lamps, context.board.State()) {}
    ~BoardWindow() override { Context().board.SetView(nullptr); }
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;
    BoardWindow(BoardWindow&&) = delete;
    BoardWindow& operator=(BoardWindow&&) = delete;

    void Load() override {
        ChildWindow::Load();
        for (const Control& control : Built().Design().controls) {
            if (control.command.kind == Command::Kind::ToggleSwitch) {
                m_switches.at(static_cast<std::size_t>(control.command.switchNumber)) =
                    Built().WindowOf(control);
            }
        }
        // Where what a command did is told to a screen reader: never seen, and no stop of the keyboard.
        m_announcer = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0,
                                        Window(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
        Context().accessibility.SetLiveRegion(m_announcer);
        MeasureLamps();
        Context().board.SetView(&m_presenter);
        Context().board.ResetBoard();
        m_presenter.Show();
    }

    void CommandRan(const Command& command) override { m_presenter.CommandRan(command); }

    // Left and Right move to the switch beside the focused one in its row.
    bool TranslateKeys(MSG& message) override {
        if (message.message != WM_KEYDOWN || (message.wParam != VK_LEFT && message.wParam != VK_RIGHT) ||
            ::GetParent(message.hwnd) != Window()) {
            return false;
        }
        const Control* control = Built().DesignOf(message.hwnd);
        if (control == nullptr || control->command.kind != Command::Kind::ToggleSwitch) {
            return false;
        }
        const int beside = BoardForm::SwitchBeside(control->command.switchNumber, message.wParam == VK_LEFT);
        if (beside != 0) {
            ::SetFocus(m_switches.at(static_cast<std::size_t>(beside)));
        }
        return true;
    }

private:
    void ShowText(std::size_t control, std::string_view text, std::string_view accessibleName) override {
        HWND window = Built().WindowAt(control);
        const std::wstring wide = Widen(text);
        if (Built().Design().controls.at(control).kind == ControlKind::PushButton) {
            // A button repaints at once when its text changes.
            RepaintLater(window, [window, &wide] { ::SetWindowTextW(window, wide.c_str()); });
        } else {
            ::SetWindowTextW(window, wide.c_str());
        }
        Context().accessibility.SetName(window, accessibleName);
    }

    void ShowPicture(std::size_t control, const BmpCorner& picture,
                     std::string_view accessibleName) override {
        const std::pair<int, int> area = Built().PictureArea(control);
        const DisplayScale scale = Built().Scale();
        const BmpCorner scaled =
            ScaledCorner(picture, scale.Scale(picture.width), scale.Scale(picture.height));
        HWND window = Built().WindowAt(control);
        RepaintLater(window, [&] {
            Built().SetPicture(
                control, BoxBitmap(scaled, area.first, area.second, Built().PictureBackground(control)));
        });
        Context().accessibility.SetName(window, accessibleName);
    }

    void Announce(std::string_view text) override {
        ::SetWindowTextW(m_announcer, Widen(text).c_str());
        Context().accessibility.LiveRegionChanged(m_announcer);
    }

    // A lamp's file is read for the box at the design's size, then drawn at the window's scale,
    // so that its picture keeps its share of the box at any DPI and zoom.
    void MeasureLamps() {
        m_presenter.MeasureLamps([this](std::size_t control) {
            const auto [width, height] = Built().PictureArea(control);
            const DisplayScale scale = Built().Scale();
            return BoardPresenter::Area{scale.Unscale(width), scale.Unscale(height)};
        });
    }

    void ScaleChanged() override {
        MeasureLamps();
        m_presenter.ShowLamps();
    }

    // Changes a control without the immediate repaint that some controls make: the window
    // paints it with everything else the click changed once the click has been handled.
    template <class Change> static void RepaintLater(HWND control, const Change& change) {
        ::SendMessageW(control, WM_SETREDRAW, FALSE, 0);
        change();
        ::SendMessageW(control, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(control, nullptr, TRUE);
    }

    BoardPresenter m_presenter;
    // The button of each switch, by its number, for the arrow keys.
    std::array<HWND, SwitchCount + 1> m_switches{};
    HWND m_announcer = nullptr;
};

} // namespace

std::unique_ptr<ChildWindow> MakeBoardWindow(const ChildContext& context) {
    return std::make_unique<BoardWindow>(context);
}
