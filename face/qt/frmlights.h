// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QWidget>

#include "board/BoardView.h"
#include "face/qt/FormBuilder.h"
#include "face/qt/ScrolledChild.h"
#include "program/BoardPresenter.h"

class Announcer;
class LampSource;
class Module1;

// The board window: two rows of 16 lamps with a switch button under each, a
// Clear button and the four readouts. It is the board module's view while it is
// open; what its controls show, and what a screen reader hears of them, is
// decided once for every face by BoardPresenter, and what a click does by the
// design's commands. The board's state lives in the module, never in the widgets.
class frmlights : public QWidget, public BoardView, public ZoomFollower, private ControlSurface {
    Q_OBJECT

public:
    // Attaches itself as the module's view and resets the board, as the window's load.
    frmlights(Module1& module, LampSource& lamps, const FormBuilder::Activate& activate,
              QWidget* parent = nullptr);
    ~frmlights() override;
    frmlights(const frmlights&) = delete;
    frmlights& operator=(const frmlights&) = delete;
    frmlights(frmlights&&) = delete;
    frmlights& operator=(frmlights&&) = delete;

    void SetSwitchCaption(int n, std::string_view text) override;
    void SetLamp(int n, bool lit) override;
    void SetReadoutText(Readout readout, std::string_view text) override;
    // Reads every lamp's file again for its box at the zoom.
    void followZoom(Zoom zoom) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetControlText(std::string_view control, std::string_view text) override;
    void SetAccessibleName(std::string_view control, std::string_view name) override;
    void Announce(std::string_view text) override;
    [[nodiscard]] Area PictureArea(std::string_view control) const override;
    void ShowPicture(std::string_view control, const BmpCorner& picture) override;

    Module1& m_module;
    FormBuilder m_form;
    BoardPresenter m_presenter;
    Announcer* m_announcer;
    // The switch each switch button toggles, for the arrow keys.
    QHash<QObject*, int> m_switchOf;
    QHash<int, QWidget*> m_switchButton;
    // A lamp file's corner is read for the box at the design's size, then drawn at this zoom.
    Zoom m_zoom;
};
