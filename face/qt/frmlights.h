// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <array>

#include "board/BoardState.h"
#include "board/BoardView.h"

class LampPictures;
class Module1;
class QButtonGroup;
class QLabel;
class QPushButton;
class Shell;

// The board window: two rows of 16 lamps with a switch button under each, a
// Clear button and the four readouts. It shows the board module through the
// BoardView operations and turns clicks into the module's routines; the board's
// state lives in the module, never in the widgets.
class frmlights : public QWidget, public BoardView {
    Q_OBJECT

public:
    // Attaches itself as the module's view and resets the board, as the window's load.
    frmlights(Module1& module, LampPictures& lamps, Shell& shell, QWidget* parent = nullptr);
    ~frmlights() override;
    frmlights(const frmlights&) = delete;
    frmlights& operator=(const frmlights&) = delete;
    frmlights(frmlights&&) = delete;
    frmlights& operator=(frmlights&&) = delete;

    void SetSwitchCaption(int n, std::string_view text) override;
    void SetLamp(int n, bool lit) override;
    void SetReadoutText(Readout readout, std::string_view text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* button(int n) const;
    QLabel* lamp(int n) const;

    Module1& m_module;
    LampPictures& m_lamps;
    QButtonGroup* m_switchGroup;
    std::array<QPushButton*, SwitchCount> m_buttons{};
    std::array<QLabel*, SwitchCount> m_lampBoxes{};
    std::array<QLabel*, 4> m_readouts{};
};
