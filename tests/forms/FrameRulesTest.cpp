// SPDX-License-Identifier: MIT
#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/FrameRules.h"
#include "tests/common/NavigationCases.h"
#include "tests/common/RecordingFrameFace.h"

namespace {

// Drives FrameRules with actions and user events and compares the calls it makes on a recording
// face with what is expected. The table-driven test replays those calls through Replay into a
// picture of open windows and menu, then holds it against the rules' own stack, so an error in
// either shows. The other tests compare the exact list of calls, clearing it where only the later
// ones matter. The helper here turns child kinds into the names used in recorded calls, keeping
// their order.
std::vector<std::string> Names(const std::vector<ChildKind>& kinds) {
    std::vector<std::string> names;
    std::transform(kinds.begin(), kinds.end(), std::back_inserter(names), RecordingFrameFace::NameOf);
    return names;
}

// What the face shows after the calls: the open children in the face's own
// order of opening and activating (front last), and the menu standing.
struct FaceState {
    std::vector<std::string> stack;
    // The frame's own menu stands until a menu call says otherwise, so a run without such a call
    // counts as showing it.
    std::string menu = "frame";
};

// Applies the calls one after another. For example, "open Welcome", "open Board", "activate
// Welcome" leaves the stack as Board, Welcome, with Welcome in front. Verbs it does not know, such
// as "end", change nothing.
FaceState Replay(const std::vector<std::string>& calls) {
    FaceState state;
    for (const std::string& call : calls) {
        const auto blank = call.find(' ');
        const std::string verb = call.substr(0, blank);
        // A call of one word has no blank: the verb is then the whole call and the object stays
        // empty.
        const std::string what = blank == std::string::npos ? "" : call.substr(blank + 1);
        const auto remove = [&state, &what] {
            // Removing a name that is not in the stack leaves it unchanged, so a close of
            // something never opened is not reported here.
            state.stack.erase(std::remove(state.stack.begin(), state.stack.end(), what), state.stack.end());
        };
        if (verb == "open") {
            EXPECT_EQ(std::count(state.stack.begin(), state.stack.end(), what), 0)
                << "opened twice: " << what;
            state.stack.push_back(what);
        } else if (verb == "close") {
            remove();
        } else if (verb == "activate") {
            // Activating moves an open child to the back of the list, which is the front of the
            // screen. It must be there exactly once, or the face was told to activate a window it
            // does not have.
            EXPECT_EQ(std::count(state.stack.begin(), state.stack.end(), what), 1)
                << "activated closed: " << what;
            remove();
            state.stack.push_back(what);
        } else if (verb == "menu") {
            state.menu = what;
        }
    }
    return state;
}

class NavigationTest : public ::testing::TestWithParam<NavigationCase> {};

// The whole navigation table, and the window system's close and activation,
// checked twice: in the rules' own stack and in what the face was told, which
// must agree.
TEST_P(NavigationTest, OpensClosesAndActivatesAsTheTableSays) {
    const NavigationCase& row = GetParam();
    // Each row runs twice with a fresh face and fresh rules, the second time with the face holding
    // a pointer back to the rules. Both runs must end in the same state.
    for (const bool echo : {false, true}) {
        RecordingFrameFace face;
        FrameRules rules(face);
        // The rules take the face when they are built, so the pointer back can only be set
        // afterwards.
        face.echo = echo ? &rules : nullptr;
        // Loading opens the welcome window, so the steps of a row start from there and not from an
        // empty frame.
        rules.Do(FrameAction::Load);
        for (const NavigationStep& step : row.steps) {
            if (step.kind == NavigationStep::Kind::Activate) {
                // The window system has brought it to the front before the rules hear of it.
                face.calls.push_back("activate " + RecordingFrameFace::NameOf(step.child));
            }
            PlayOnRules(rules, step);
        }
        EXPECT_EQ(rules.Stack(), row.open) << (echo ? "with echoes" : "");
        const FaceState shown = Replay(face.calls);
        EXPECT_EQ(shown.stack, Names(row.open)) << (echo ? "with echoes" : "");
        // A row without a menu owner means that the frame's menu stands.
        EXPECT_EQ(shown.menu, row.menuOwner ? RecordingFrameFace::NameOf(*row.menuOwner) : "frame");
        EXPECT_EQ(rules.MenuOwner(), row.menuOwner);
        EXPECT_EQ(rules.Ended(), EndsTheProgram(row));
    }
}

INSTANTIATE_TEST_SUITE_P(Frame, NavigationTest, ::testing::ValuesIn(NavigationCases()),
                         [](const ::testing::TestParamInfo<NavigationCase>& info) {
                             return info.param.name;
                         });

// The second Start finds the board already in front and must add no call. Closing Help brings the
// board forward and gives the menu back to the frame.
TEST(FrameRulesTest, EachActionTellsTheFaceOnlyWhatChanges) {
    RecordingFrameFace face;
    FrameRules rules(face);
    rules.Do(FrameAction::Load);
    rules.Do(FrameAction::Start);
    rules.Do(FrameAction::Start);
    rules.Do(FrameAction::Help);
    EXPECT_TRUE(rules.CloseByUser(ChildKind::Help));
    const std::vector<std::string> expected{
        "open Welcome", "activate Welcome",                // load
        "open Board",   "activate Board",                  // Start; the second Start does nothing
        "open Help",    "activate Help",    "menu Help",   // Help
        "close Help",   "activate Board",   "menu frame"}; // the close box
    EXPECT_EQ(face.calls, expected);
}

TEST(FrameRulesTest, AboutClosesWelcomeBeforeItOpens) {
    RecordingFrameFace face;
    FrameRules rules(face);
    rules.Do(FrameAction::Load);
    rules.Do(FrameAction::Start);
    // Drops the calls made while getting here, so that the list below holds only what About
    // causes.
    face.calls.clear();
    rules.Do(FrameAction::About);
    // Children are closed from the front backwards, and all of them before About opens. OK then
    // brings back Welcome alone, not the board.
    EXPECT_EQ(face.calls,
              (std::vector<std::string>{"close Board", "close Welcome", "open About", "activate About"}));
    face.calls.clear();
    rules.Do(FrameAction::AboutOk);
    EXPECT_EQ(face.calls, (std::vector<std::string>{"close About", "open Welcome", "activate Welcome"}));
}

TEST(FrameRulesTest, ExitEndsTheProgramOnceAndNothingFollows) {
    RecordingFrameFace face;
    FrameRules rules(face);
    rules.Do(FrameAction::Load);
    // Ending makes a single "end" call and does not close the open window first. The second Exit
    // and the late activation must leave the list of calls as it is.
    rules.Do(FrameAction::Exit);
    rules.Do(FrameAction::Exit);
    rules.ActivatedByUser(ChildKind::Welcome);
    EXPECT_TRUE(rules.Ended());
    EXPECT_EQ(face.calls, (std::vector<std::string>{"open Welcome", "activate Welcome", "end"}));
}

TEST(FrameRulesTest, OnlyHelpHasAMenuAndACloseBox) {
    for (const ChildKind kind : AllChildKinds) {
        EXPECT_EQ(FrameRules::HasOwnMenu(kind), kind == ChildKind::Help);
        EXPECT_EQ(FrameRules::UserCanClose(kind), kind == ChildKind::Help);
    }
}

// A face that fails to open a window must not leave the rules deaf to the user.
TEST(FrameRulesTest, AFaceThatThrowsLeavesTheRulesListening) {
    // Opening is recorded first and then fails for Help alone, so Load and Start still get
    // through.
    struct ThrowingFace : RecordingFrameFace {
        void OpenChild(ChildKind kind) override {
            RecordingFrameFace::OpenChild(kind);
            if (kind == ChildKind::Help) {
                throw std::runtime_error("no window");
            }
        }
    } face;
    FrameRules rules(face);
    rules.Do(FrameAction::Load);
    rules.Do(FrameAction::Start);
    // The exception must pass through the rules to the caller and not be swallowed.
    EXPECT_THROW(rules.Do(FrameAction::Help), std::runtime_error);
    // An activation reported after the failure still has to count. If the rules kept ignoring such
    // reports once opening had failed, the board would not become the active child.
    rules.ActivatedByUser(ChildKind::Board);
    EXPECT_EQ(rules.Active(), ChildKind::Board);
}

} // namespace
