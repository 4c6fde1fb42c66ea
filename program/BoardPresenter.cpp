// SPDX-License-Identifier: MIT
#include "program/BoardPresenter.h"

#include <string>

#include "forms/Language.h"
#include "program/LampSource.h"

BoardPresenter::BoardPresenter(ControlSurface& surface, LampSource& lamps)
    : m_surface(surface)
    , m_lamps(lamps)
    , m_phrases(BoardForm::PhrasesOf(CurrentLanguage())) {}

void BoardPresenter::SetSwitchCaption(int n, std::string_view text) {
    const std::string button = BoardForm::SwitchButtonName(n);
    m_surface.SetControlText(button, m_phrases.BoardText(text));
    // The caption changes before the state: it tells which way the switch is going.
    m_surface.SetAccessibleName(button, m_phrases.SwitchAccessibleName(n, text == SwitchOnCaption));
}

void BoardPresenter::SetLamp(int n, bool lit) {
    const std::string lamp = BoardForm::LampName(n);
    const ControlSurface::Area area = m_surface.PictureArea(lamp);
    m_surface.ShowPicture(lamp, m_lamps.Read(lit, area.width, area.height));
    m_surface.SetAccessibleName(lamp, m_phrases.LampAccessibleName(n, lit));
}

void BoardPresenter::SetReadoutText(Readout readout, std::string_view text) {
    m_surface.SetControlText(BoardForm::ReadoutName(readout), m_phrases.BoardText(text));
}
