// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardState.h"
#include "board/BoardView.h"
#include "forms/Forms.h"

struct BmpCorner;
struct Command;
class LampSource;

// What the board window offers to be shown through: its controls, each addressed
// by its place among the board design's controls.
class ControlSurface {
public:
    virtual ~ControlSurface() = default;

    // The control's text, and what a screen reader says of the control.
    virtual void ShowText(std::size_t control, std::string_view text, std::string_view accessibleName) = 0;
    // Shows the picture unscaled at the top-left corner of the picture box, and what a screen reader
    // says of the box.
    virtual void ShowPicture(std::size_t control, const BmpCorner& picture,
                             std::string_view accessibleName) = 0;
    // Has a screen reader say the text at once, wherever the keyboard focus is.
    virtual void Announce(std::string_view text) = 0;
};

// The board window's BoardView, written once for every face: which control
// shows a switch's caption, a lamp or a readout, what a screen reader hears of
// them, and where a lamp's picture comes from. What the board module changes is
// kept until its routine has run, and then shown (Show) with one call of the
// surface for each control it changed, the switches' states read from the board
// once they are final. It speaks the language that was current when it was made.
class BoardPresenter final : public BoardView {
public:
    BoardPresenter(ControlSurface& surface, LampSource& lamps, const BoardState& board);

    void SetSwitchCaption(int n, std::string_view text) override;
    void SetLamp(int n, bool lit) override;
    void SetReadoutText(Readout readout, std::string_view text) override;

    // The room inside a picture box's border, in the design's pixels: how much of a lamp file a lamp shows.
    struct Area {
        int width = 0;
        int height = 0;
    };
    // The face has placed the lamps' boxes: the room of each, by the control's place in the design.
    void MeasureLamps(const std::function<Area(std::size_t control)>& areaOf);
    // Shows what the board module changed since the last time.
    void Show();
    // Once a command from the board window has run: shows what it changed, and tells a screen reader
    // in one sentence what it did to the board: "Switch 5 on. Decimal value 16".
    void CommandRan(const Command& command);
    // Reads every lamp's file again for its box, as after the boxes changed size.
    void ShowLamps();

private:
    enum class Part { Caption, Lamp, Readout };
    struct Change {
        Part part;
        std::size_t index; // switch n - 1, or the readout
    };
    void Changed(Part part, std::size_t index, bool& pending);

    ControlSurface& m_surface;
    LampSource& m_lamps;
    const BoardState& m_board;
    const BoardForm::Phrases& m_phrases;
    const BoardForm::ControlPlaces& m_places;
    std::array<Area, SwitchCount> m_areas{};
    // What waits to be shown, in the order the module changed it, each control once.
    std::vector<Change> m_changes;
    std::array<std::string, SwitchCount> m_captions;
    std::array<bool, SwitchCount> m_captionPending{};
    std::array<bool, SwitchCount> m_lit{};
    std::array<bool, SwitchCount> m_lampPending{};
    std::array<std::string, 4> m_readouts;
    std::array<bool, 4> m_readoutPending{};
};
