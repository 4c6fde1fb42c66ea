// SPDX-License-Identifier: MIT
#include "forms/designs/Parts.h"

#include "forms/Forms.h"

namespace DesignParts {

// Describes the outer frame window: its caption, placement, background and a menu whose entries
// each carry a frame command. Exit is translated with a context because the help window's menu has
// the same English word under a context of its own.
WindowDesign BuildFrame(const Words& tr) {
    WindowDesign frame;
    frame.translated = tr.Language() != EnglishLanguage;
    frame.name = "MDIForm";
    frame.caption = tr("Binary Numbers");
    frame.placement = {165, 1155, 4680, 3195};
    frame.background = Colour::System(SystemColour::ApplicationWorkspace);
    frame.font = {SansFace, 8, false, false, false};
    frame.menu = {{"mnuStart", tr("Start"), Command::Frame(FrameAction::Start)},
                  {"mnuHelp", tr("Help"), Command::Frame(FrameAction::Help)},
                  {"mnuAbout", tr("About"), Command::Frame(FrameAction::About)},
                  {"mnuExit", tr("Exit", "frame menu"), Command::Frame(FrameAction::Exit)}};
    return frame;
}

} // namespace DesignParts
