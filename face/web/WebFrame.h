// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "face/web/PageServices.h"
#include "forms/FrameRules.h"
#include "platform/BmpFile.h"
#include "platform/Services.h"
#include "platform/SystemServices.h"
#include "program/BoardPresenter.h"
#include "program/CommandDispatcher.h"
#include "program/LampSource.h"

class Module1;

// The browser face and the map of how it fits together.
//
// The page is the frame: its menu bar and the child windows are elements that the page's small
// renderer (site/face.js) makes when told to. WebFrame is the FrameFace that FrameRules drives: it
// hands each child's design to the renderer, control by control, with the rectangles the core gives
// them, and passes back which control or menu item the user activated, whose command the
// CommandDispatcher runs. While the board window is open, the board module shows itself through a
// BoardPresenter, whose ControlSurface is the board window's elements, each by its place in the
// design. The lamp files are read from the bytes the page fetched when the board opened, so that a
// flip waits for nothing. What a command changes on the board is gathered and handed to the page in
// one call, and the page keeps each distinct picture once, so that a flip only says which one a
// lamp shows.
class WebFrame final : private FrameFace, private ControlSurface {
public:
    // folder: where the lamp files stand, as the page's diagnostics name them.
    WebFrame(Module1& module, std::string folder);
    ~WebFrame() override;
    WebFrame(const WebFrame&) = delete;
    WebFrame& operator=(const WebFrame&) = delete;
    WebFrame(WebFrame&&) = delete;
    WebFrame& operator=(WebFrame&&) = delete;

    // The frame's load: the welcome window opens.
    void Load();
    // The user activated control index of an open child (a click, Enter, Space, Escape).
    void ControlActivated(ChildKind kind, std::size_t index);
    // The user activated item index of the menu that stands in the menu bar.
    void MenuActivated(std::size_t index);
    // The user clicked an open child's close box.
    void CloseBoxActivated(ChildKind kind);
    // The user brought an open child to the front.
    void ChildActivated(ChildKind kind);
    // The page has fetched a lamp file: its bytes, or none when there is no such file.
    void LampFileFetched(bool lit, std::optional<std::vector<unsigned char>> bytes);

private:
    void OpenChild(ChildKind kind) override;
    void CloseChild(ChildKind kind) override;
    void ActivateChild(ChildKind kind) override;
    void ShowMenuOf(std::optional<ChildKind> owner) override;
    void EndProgram() override;

    void ShowText(std::size_t control, std::string_view text, std::string_view accessibleName) override;
    void ShowPicture(std::size_t control, const BmpCorner& picture, std::string_view accessibleName) override;
    void Announce(std::string_view text) override;

    // The number of the picture the page keeps with these pixels, handed to it the first time.
    int ImageOf(const BmpCorner& picture);
    // The number of the text the page keeps, which it is given with the next changes the first time.
    int TextNumber(std::string_view text);
    void AddChange(int change, std::size_t control, int first, int second);
    // Hands the board window's changes to the page.
    void ShowChanges();
    // Forgets the board window's changes, as the window goes.
    void DropChanges();

    Module1& m_module;
    std::string m_folder;
    SystemServices m_system;
    PageMessageBox m_messages;
    PageShell m_shell;
    Services m_services;
    LampSource m_lamps;
    FrameRules m_rules{*this};
    CommandDispatcher m_commands{m_module, m_rules, m_services};
    std::optional<ChildKind> m_menuOwner;
    bool m_ended = false;
    std::unique_ptr<BoardPresenter> m_presenter;
    // The room of each of the board window's picture boxes, by its place in the design.
    std::map<std::size_t, BoardPresenter::Area> m_pictureAreas;
    // The pictures the page keeps, by their number.
    std::vector<BmpCorner> m_images;
    // The board window's changes not yet handed over (Page.h, tavolin_page_changes).
    std::vector<int> m_changes;
    // The texts the page keeps, by their number: a flip's texts mostly come again, and a text that
    // crosses as its number only costs the page neither its decoding nor a new string.
    std::deque<std::string> m_texts;
    std::unordered_map<std::string_view, int> m_textNumbers;
    // The texts of the pending changes that the page has not had yet, each ended by a NUL.
    std::string m_newTexts;
    int m_firstNewText = 0;
};
