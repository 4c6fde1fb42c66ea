// SPDX-License-Identifier: MIT
#include "program/BoardPresenter.h"

#include <cstddef>
#include <string>

#include "board/BoardState.h"
#include "forms/BoardSpeech.h"
#include "forms/Command.h"
#include "forms/Language.h"
#include "program/LampSource.h"

// Shows the board on the control surface, in words for the eye and for a screen reader alike. Each
// setter changes a control's text or picture together with its accessible name, so the two agree.
// AnnounceResult speaks the outcome of a command. The phrases are taken from the language current
// at construction.
BoardPresenter::BoardPresenter(ControlSurface& surface, LampSource& lamps)
    : m_surface(surface)
    , m_lamps(lamps)
    , m_phrases(BoardForm::PhrasesOf(CurrentLanguage())) {}

void BoardPresenter::SetSwitchCaption(int n, std::string_view text) {
    const std::string button = BoardForm::SwitchButtonName(n);
    // The text passed in is the untranslated caption: the comparison with SwitchOnCaption below
    // relies on that.
    m_surface.SetControlText(button, m_phrases.BoardText(text));
    // The caption changes before the state: it tells which way the switch is going.
    m_surface.SetAccessibleName(button, m_phrases.SwitchAccessibleName(n, text == SwitchOnCaption));
}

void BoardPresenter::SetLamp(int n, bool lit) {
    const std::string lamp = BoardForm::LampName(n);
    const ControlSurface::Area area = m_surface.PictureArea(lamp);
    // The picture is asked for in the size of the control's picture area.
    m_surface.ShowPicture(lamp, m_lamps.Read(lit, area.width, area.height));
    m_surface.SetAccessibleName(lamp, m_phrases.LampAccessibleName(n, lit));
}

void BoardPresenter::SetReadoutText(Readout readout, std::string_view text) {
    const std::string_view label = BoardForm::ReadoutName(readout);
    // Shown and spoken from the same translated text, so a limit message is also read out in place
    // of a number.
    const std::string_view shown = m_phrases.BoardText(text);
    m_surface.SetControlText(label, shown);
    m_surface.SetAccessibleName(label, BoardForm::ReadoutAccessibleName(m_phrases, readout, shown));
}

void BoardPresenter::AnnounceResult(const Command& command, const BoardState& board) {
    switch (command.kind) {
    case Command::Kind::ToggleSwitch: {
        const int n = command.switchNumber;
        // Switches count from 1 and SwitchState from 0, so switch 1 is element 0; at() throws for
        // a number out of range. The board must already hold the new state.
        m_surface.Announce(m_phrases.SwitchAnnouncement(
            n, board.SwitchState.at(static_cast<std::size_t>(n - 1)), board.BoardTotal));
        break;
    }
    case Command::Kind::ClearBoard:
        m_surface.Announce(m_phrases.ClearAnnouncement());
        break;
    // Listed one by one without a default, so that compilers can warn when a new kind is not
    // handled.
    case Command::Kind::None:
    case Command::Kind::StartSysInfo:
    case Command::Kind::OpenLink:
    case Command::Kind::Frame:
        break;
    }
}
