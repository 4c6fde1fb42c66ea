// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "board/BoardView.h"
#include "forms/Forms.h"

struct BmpCorner;
struct BoardState;
struct Command;
class LampSource;

// What a window offers to be shown through: its controls, by their designed names.
class ControlSurface {
public:
    virtual ~ControlSurface() = default;

    virtual void SetControlText(std::string_view control, std::string_view text) = 0;
    // What a screen reader says of the control.
    virtual void SetAccessibleName(std::string_view control, std::string_view name) = 0;
    // Has a screen reader say the text at once, wherever the keyboard focus is.
    virtual void Announce(std::string_view text) = 0;
    // The room inside a picture box's border, in the face's pixels.
    struct Area {
        int width = 0;
        int height = 0;
    };
    [[nodiscard]] virtual Area PictureArea(std::string_view control) const = 0;
    // Shows the picture unscaled at the top-left corner of the picture box.
    virtual void ShowPicture(std::string_view control, const BmpCorner& picture) = 0;
};

// The board window's BoardView, written once for every face: which control
// shows a switch's caption, a lamp or a readout, what a screen reader hears of
// them, and where a lamp's picture comes from. It speaks the language that was
// current when it was made.
class BoardPresenter final : public BoardView {
public:
    BoardPresenter(ControlSurface& surface, LampSource& lamps);

    void SetSwitchCaption(int n, std::string_view text) override;
    void SetLamp(int n, bool lit) override;
    void SetReadoutText(Readout readout, std::string_view text) override;

    // Once a command from the board window has run, tells a screen reader in one
    // sentence what it did to the board: "Switch 5 on. Decimal value 16".
    void AnnounceResult(const Command& command, const BoardState& board);

private:
    ControlSurface& m_surface;
    LampSource& m_lamps;
    const BoardForm::Phrases& m_phrases;
};
