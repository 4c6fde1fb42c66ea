// SPDX-License-Identifier: MIT
#pragma once

// The real frame of the Windows face, with fake services, lamp files in a
// folder of the test's own and the diagnostics it writes, and a stand-in for
// the accessibility property service, driven by window messages as the window
// system would deliver them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "board/Module1.h"
#include "face/win32/FrameWindow.h"
#include "face/win32/Pictures.h"
#include "program/LampSource.h"
#include "tests/common/BmpWriter.h"
#include "tests/common/DesignLookups.h"
#include "tests/common/FakeServices.h"
#include "tests/common/MenuCommandIds.h"
#include "tests/common/TempFolder.h"
#include "tests/face/win32/FakeAccessibility.h"

// The path in UTF-8, as the program's own paths are.
std::string Utf8(const std::filesystem::path& path);

class FaceTest : public ::testing::Test {
public:
    FaceTest();
    ~FaceTest() override;

    // Lamp files: lit pure green, dark pure blue, so that a lamp shows where its picture came from.
    static constexpr std::uint32_t FileLit = 0x00FF00;
    static constexpr std::uint32_t FileDark = 0x0000FF;

protected:
    void Menu(const std::string& item);
    void HelpExit();
    // Delivers what is queued through the frame's keyboard handling, as its message loop does.
    void Pump();
    // A key pressed and released on the control that has the focus.
    void Key(UINT key);
    // The window of the child's control of that designed name; null when the child is closed.
    [[nodiscard]] HWND ControlWindow(ChildKind kind, std::string_view name) const {
        return frame->ControlOf(kind, ControlPlace(kind, name));
    }
    void Click(ChildKind kind, const std::string& control);
    [[nodiscard]] std::string Text(ChildKind kind, const std::string& control) const;
    [[nodiscard]] HWND Active() const;
    // The texts of the frame's menu bar, without the buttons of a maximized child.
    [[nodiscard]] std::vector<std::string> MenuTexts() const;
    [[nodiscard]] std::vector<ChildKind> OpenKinds() const;
    // The colour (0xRRGGBB) of a pixel of the lamp's picture.
    [[nodiscard]] std::uint32_t LampPixel(int n, int x, int y) const;
    [[nodiscard]] std::string FocusName(ChildKind kind) const;
    // What a screen reader hears as the control's name; empty when nothing was said of it.
    [[nodiscard]] std::string AccessibleName(ChildKind kind, const std::string& control) const;

    TempFolder folder;
    FakeServices fakes;
    Module1 board;
    std::vector<std::string> diagnostics;
    LampSource lamps;
    FakeComState com;
    AccessibleAnnotations accessibility;
    std::unique_ptr<FrameWindow> frame;
    bool quitPosted = false;
};
