// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/Module1.h"
#include "forms/FrameRules.h"
#include "info/SysInfoLauncher.h"
#include "program/CommandDispatcher.h"
#include "tests/common/FakeServices.h"
#include "tests/common/LanguageScope.h"
#include "tests/common/RecordingBoardView.h"
#include "tests/common/RecordingFrameFace.h"

namespace {

// The members depend on declaration order: rules is built on face, and commands on board, rules
// and the fakes' services, so each must come after what it is given. The view precedes board,
// which holds a pointer to it, and so outlives it. Each test builds its own Program, so no state
// carries over.
struct Program {
    FakeServices fakes;
    RecordingBoardView view;
    Module1 board;
    RecordingFrameFace face;
    FrameRules rules{face};
    CommandDispatcher commands{board, rules, fakes.services};

    Program() {
        board.SetView(&view);
        board.ResetBoard();
    }
    // Runs the command of a control or menu item as the design gives it.
    void Activate(const WindowDesign& design, const std::string& name) {
        // The menu is searched first and a match returns at once, so a menu item wins over a
        // control of the same name. Any other name falls through to the controls.
        for (const MenuItem& item : design.menu) {
            if (item.name == name) {
                commands.Run(item.command);
                return;
            }
        }
        commands.Run(design.ControlNamed(name).command);
    }
};

TEST(CommandDispatcherTest, SwitchesAndClearDriveTheBoard) {
    Program program;
    const WindowDesign& board = DesignOf(ChildKind::Board);
    program.Activate(board, "Command5");
    program.Activate(board, "Command6");
    // Both switches are on here. The second press of Command5 below takes the total from 48 to 32,
    // so Command5 carries 16 and Command6 the other 32.
    EXPECT_EQ(program.board.State().BoardTotal, 48U);
    EXPECT_EQ(program.view.readouts.at(1), " 48");
    program.Activate(board, "Command5");
    EXPECT_EQ(program.board.State().BoardTotal, 32U);
    // Command6 is still on at this point, so the clear has 32 to remove.
    program.Activate(board, "Command33");
    EXPECT_EQ(program.board.State().BoardTotal, 0U);
    EXPECT_EQ(program.view.captions.at(5), "Off");
}

TEST(CommandDispatcherTest, MenusReachTheFrameRules) {
    Program program;
    program.Activate(FrameDesign(), "mnuStart");
    program.Activate(FrameDesign(), "mnuHelp");
    // The stack lists the child opened last at the end.
    EXPECT_EQ(program.rules.Stack(), (std::vector<ChildKind>{ChildKind::Board, ChildKind::Help}));
    program.Activate(DesignOf(ChildKind::Help), "mnuExit");
    program.Activate(FrameDesign(), "mnuAbout");
    // Help was closed by its own menu, and opening About leaves neither Board nor Help on the
    // stack.
    EXPECT_EQ(program.rules.Stack(), (std::vector<ChildKind>{ChildKind::About}));
    program.Activate(DesignOf(ChildKind::About), "cmdOK");
    // Closing the only child brings back Welcome rather than leaving the stack empty.
    EXPECT_EQ(program.rules.Stack(), (std::vector<ChildKind>{ChildKind::Welcome}));
    program.Activate(FrameDesign(), "mnuExit");
    EXPECT_TRUE(program.rules.Ended());
}

TEST(CommandDispatcherTest, LinksGoToTheShellAndSysInfoToTheLauncher) {
    Program program;
    program.Activate(DesignOf(ChildKind::Help), "lblLink");
    program.Activate(DesignOf(ChildKind::About), "lblLink");
    // The comparison also fixes the order of the calls: Help's address first, then About's, which
    // is the text of the label itself.
    EXPECT_EQ(program.fakes.shell.opened,
              (std::vector<std::string>{HelpForm::LinkAddress(),
                                        DesignOf(ChildKind::About).ControlNamed("lblLink").text}));
    // No tool is registered on the fake registry: one message, nothing started.
    program.Activate(DesignOf(ChildKind::About), "cmdSysInfo");
    EXPECT_TRUE(program.fakes.launcher.started.empty());
    EXPECT_EQ(program.fakes.messages.shown, std::vector<std::string>{SYSINFO_UNAVAILABLE});
}

TEST(CommandDispatcherTest, SysInfoSaysItIsMissingInTheLanguageCurrentAtStart) {
    // Must stay ahead of Program, so that Greek is already in force when the services and the
    // dispatcher are built.
    const LanguageScope greek("el");
    Program program;
    program.Activate(DesignOf(ChildKind::About), "cmdSysInfo");
    EXPECT_EQ(program.fakes.messages.shown,
              std::vector<std::string>{"Οι πληροφορίες συστήματος δεν είναι διαθέσιμες αυτή τη στιγμή."});
}

TEST(CommandDispatcherTest, ALabelDoesNothing) {
    Program program;
    program.commands.Run(DesignOf(ChildKind::Board).ControlNamed("Label6").command);
    EXPECT_TRUE(program.face.calls.empty());
    EXPECT_EQ(program.board.State().BoardTotal, 0U);
}

} // namespace
