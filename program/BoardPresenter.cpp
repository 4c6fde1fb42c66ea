// SPDX-License-Identifier: MIT
#include "program/BoardPresenter.h"

#include "forms/BoardSpeech.h"
#include "forms/Command.h"
#include "forms/Language.h"
#include "program/LampSource.h"

// Setters called by the board module only overwrite a stored value and queue its control, guarded
// by a pending flag. Show walks the queue, clears the flags and makes the surface calls with
// whatever values are stored by then. CommandRan flushes the queue before it announces, and
// ShowLamps refills it from the board's own state. MeasureLamps has to run before lamps are shown,
// because until then their areas are 0 by 0. Switch numbers start at 1, array indexes at 0.
BoardPresenter::BoardPresenter(ControlSurface& surface, LampSource& lamps, const BoardState& board)
    : m_surface(surface)
    , m_lamps(lamps)
    , m_board(board)
    , m_phrases(BoardForm::PhrasesOf(CurrentLanguage()))
    , m_places(BoardForm::Places()) {
    // A pending control is not queued again, so one entry for each caption, lamp and readout is
    // the most the queue can hold.
    m_changes.reserve((std::size_t{2} * SwitchCount) + m_readouts.size());
}

void BoardPresenter::Changed(Part part, std::size_t index, bool& pending) {
    // A control changed twice before Show keeps its first place in the queue but shows its last
    // value: caption 5 set to On and then Off gives one entry, shown as Off.
    if (!pending) {
        pending = true;
        m_changes.push_back({part, index});
    }
}

void BoardPresenter::SetSwitchCaption(int n, std::string_view text) {
    // For n = 0 the cast wraps to a huge index, so at() throws before anything is stored or
    // queued.
    const auto i = static_cast<std::size_t>(n - 1);
    m_captions.at(i) = text;
    Changed(Part::Caption, i, m_captionPending.at(i));
}

void BoardPresenter::SetLamp(int n, bool lit) {
    const auto i = static_cast<std::size_t>(n - 1);
    m_lit.at(i) = lit;
    Changed(Part::Lamp, i, m_lampPending.at(i));
}

void BoardPresenter::SetReadoutText(Readout readout, std::string_view text) {
    const auto i = static_cast<std::size_t>(readout);
    m_readouts.at(i) = text;
    Changed(Part::Readout, i, m_readoutPending.at(i));
}

void BoardPresenter::MeasureLamps(const std::function<Area(std::size_t control)>& areaOf) {
    for (std::size_t i = 0; i < SwitchCount; ++i) {
        m_areas.at(i) = areaOf(m_places.lamps.at(i));
    }
}

void BoardPresenter::Show() {
    for (const Change& change : m_changes) {
        const std::size_t i = change.index;
        const int n = static_cast<int>(i) + 1;
        switch (change.part) {
        case Part::Caption:
            m_captionPending.at(i) = false;
            m_surface.ShowText(m_places.buttons.at(i), m_phrases.BoardText(m_captions.at(i)),
                               m_phrases.SwitchAccessibleName(n, m_board.SwitchState.at(i)));
            break;
        case Part::Lamp: {
            m_lampPending.at(i) = false;
            const bool lit = m_lit.at(i);
            const Area area = m_areas.at(i);
            // The picture is a reference that holds only until the lamp source's next Read or
            // Keep, so the surface must finish with it during this call.
            m_surface.ShowPicture(m_places.lamps.at(i), m_lamps.Read(lit, area.width, area.height),
                                  m_phrases.LampAccessibleName(n, lit));
            break;
        }
        case Part::Readout: {
            m_readoutPending.at(i) = false;
            const auto readout = static_cast<Readout>(i);
            const std::string_view shown = m_phrases.BoardText(m_readouts.at(i));
            m_surface.ShowText(m_places.readouts.at(i), shown,
                               BoardForm::ReadoutAccessibleName(m_phrases, readout, shown));
            break;
        }
        }
    }
    m_changes.clear();
}

void BoardPresenter::CommandRan(const Command& command) {
    Show();
    switch (command.kind) {
    case Command::Kind::ToggleSwitch: {
        const int n = command.switchNumber;
        m_surface.Announce(m_phrases.SwitchAnnouncement(
            n, m_board.SwitchState.at(static_cast<std::size_t>(n - 1)), m_board.BoardTotal));
        break;
    }
    case Command::Kind::ClearBoard:
        m_surface.Announce(m_phrases.ClearAnnouncement());
        break;
    case Command::Kind::None:
    case Command::Kind::StartSysInfo:
    case Command::Kind::OpenLink:
    case Command::Kind::Frame:
        break;
    }
}

void BoardPresenter::ShowLamps() {
    for (int n = 1; n <= SwitchCount; ++n) {
        // SetLamp does not compare with the previous state, so unchanged lamps are queued too and
        // their pictures are fetched again.
        SetLamp(n, m_board.SwitchState.at(static_cast<std::size_t>(n - 1)));
    }
    Show();
}
