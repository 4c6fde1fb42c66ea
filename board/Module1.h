// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "board/BoardState.h"

class BoardView;

// The board module: the one BoardState of a run and the routines that change it
// and show it through a BoardView. The program owns one for the whole run; it
// outlives the board window, which attaches itself as the view while it is open.
class Module1 {
public:
    void SetView(BoardView* view) { m_view = view; }

    void ResetBoard();
    void ToggleSwitch(int n);
    void ClearBoard();
    void UpdateReadouts();
    void ShowHexValue();
    void ShowOctalValue();

    [[nodiscard]] const BoardState& State() const { return m_state; }

    static std::uint32_t WeightOf(int n);

private:
    BoardView& View() const;
    static std::size_t IndexOf(int n);

    BoardState m_state;
    BoardView* m_view = nullptr;
};
