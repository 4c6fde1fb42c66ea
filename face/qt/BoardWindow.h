// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QWidget>

#include <array>

#include "face/qt/FormBuilder.h"
#include "face/qt/ScrolledChild.h"
#include "program/BoardPresenter.h"

class Announcer;
class LampSource;
class Module1;
class QPushButton;

// The board window: two rows of 16 lamps with a switch button under each, a
// Clear button and the four readouts. While it is open the board module shows
// itself through the window's BoardPresenter, which decides once for every face
// what its controls show and what a screen reader hears of them; the window only
// carries that out on the control at the place the presenter names. What a click
// does is the design's command. The board's state lives in the module, never in
// the widgets.
class BoardWindow : public QWidget, public ZoomFollower, private ControlSurface {
    Q_OBJECT

public:
    // Attaches its presenter as the module's view and resets the board, as the window's load.
    BoardWindow(Module1& module, LampSource& lamps, const FormBuilder::Activate& activate,
                QWidget* parent = nullptr);
    ~BoardWindow() override;
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;
    BoardWindow(BoardWindow&&) = delete;
    BoardWindow& operator=(BoardWindow&&) = delete;

    // Reads every lamp's file again for its box at the zoom.
    void FollowZoom(Zoom zoom) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowText(std::size_t control, std::string_view text, std::string_view accessibleName) override;
    void ShowPicture(std::size_t control, const BmpCorner& picture, std::string_view accessibleName) override;
    void Announce(std::string_view text) override;
    // Tells the presenter how much room each lamp's box has, as placed now.
    void MeasureLamps();

    Module1& m_module;
    FormBuilder m_form;
    BoardPresenter m_presenter;
    Announcer* m_announcer;
    // The switch each switch button toggles, and each switch's button, for the arrow keys.
    QHash<QObject*, int> m_switchOf;
    std::array<QPushButton*, SwitchCount + 1> m_switchButton{};
    // A lamp file's corner is read for the box at the design's size, then drawn at this zoom.
    Zoom m_zoom;
};
