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
#include "tests/common/RecordingFrameFace.h"

namespace {

// One step of a user: an action name ("Load", "Start", "Help", "About", "OK",
// "HelpExit", "Exit"), "close:Kind" for the window system's close of a child,
// "activate:Kind" for a click or Ctrl+Tab that brings a child to the front, or
// "minimize:Kind" for its minimize button.
void Step(FrameRules& rules, RecordingFrameFace& face, const std::string& step) {
    // Searches with the same names the face records, so steps, calls and table rows share one
    // spelling. An unknown name throws, and a typing error in a row fails instead of passing
    // unnoticed.
    const auto kindNamed = [](const std::string& name) {
        for (const ChildKind kind : AllChildKinds) {
            if (RecordingFrameFace::nameOf(kind) == name) {
                return kind;
            }
        }
        throw std::invalid_argument("no kind " + name);
    };
    if (step.rfind("close:", 0) == 0) {
        // The prefix "close:" has six characters, while "activate:" and "minimize:" have nine. The
        // result is dropped here, as the table judges a refused close by the stack that remains.
        rules.CloseByUser(kindNamed(step.substr(6)));
    } else if (step.rfind("activate:", 0) == 0) {
        // The window system has brought it to the front before the rules hear of it.
        face.calls.push_back("activate " + step.substr(9));
        // Replay treats the line recorded above like any other activation and moves the child to
        // the front.
        rules.ActivatedByUser(kindNamed(step.substr(9)));
    } else if (step.rfind("minimize:", 0) == 0) {
        // Unlike an activation, nothing is recorded by hand here, so a change of front seen by
        // Replay must come from calls the face received.
        rules.MinimizedByUser(kindNamed(step.substr(9)));
    } else if (step == "Load") {
        rules.Do(FrameAction::Load);
    } else if (step == "Start") {
        rules.Do(FrameAction::Start);
    } else if (step == "Help") {
        rules.Do(FrameAction::Help);
    } else if (step == "About") {
        rules.Do(FrameAction::About);
    } else if (step == "OK") {
        rules.Do(FrameAction::AboutOk);
    } else if (step == "HelpExit") {
        rules.Do(FrameAction::HelpExit);
    } else if (step == "Exit") {
        rules.Do(FrameAction::Exit);
    } else {
        throw std::invalid_argument("no step " + step);
    }
}

// Keeps the order of the stack, so the result can be compared directly with the open list of a
// row.
std::vector<std::string> Names(const std::vector<ChildKind>& kinds) {
    std::vector<std::string> names;
    std::transform(kinds.begin(), kinds.end(), std::back_inserter(names), RecordingFrameFace::nameOf);
    return names;
}

// What the face shows after the calls: the open children in the face's own
// order of opening and activating (front last), and the menu standing.
struct FaceState {
    std::vector<std::string> stack;
    // The frame's own menu stands until a call says otherwise, so a run without a menu call ends
    // with "frame".
    std::string menu = "frame";
};

// Rebuilds the outcome from the recorded calls alone, without asking the rules. For example, "open
// Welcome", "open Board", "activate Welcome" leaves Board, Welcome. Verbs it does not know, such
// as "end", change nothing.
FaceState Replay(const std::vector<std::string>& calls) {
    FaceState state;
    for (const std::string& call : calls) {
        const auto blank = call.find(' ');
        const std::string verb = call.substr(0, blank);
        // A call without an object, such as "end", has no blank. The check is needed because npos
        // + 1 wraps to 0, and the whole call would be taken for the object.
        const std::string what = blank == std::string::npos ? "" : call.substr(blank + 1);
        // Takes out each entry of that name and leaves the stack as it is when there is none.
        const auto remove = [&state, &what] {
            state.stack.erase(std::remove(state.stack.begin(), state.stack.end(), what), state.stack.end());
        };
        if (verb == "open") {
            // EXPECT is used because the fatal ASSERT macros work only in functions returning
            // void; the replay goes on after a failure.
            EXPECT_EQ(std::count(state.stack.begin(), state.stack.end(), what), 0)
                << "opened twice: " << what;
            state.stack.push_back(what);
        } else if (verb == "close") {
            remove();
        } else if (verb == "activate") {
            EXPECT_EQ(std::count(state.stack.begin(), state.stack.end(), what), 1)
                << "activated closed: " << what;
            // Removing the child first turns the push into a move to the front; without it the
            // child would be listed twice.
            remove();
            state.stack.push_back(what);
        } else if (verb == "menu") {
            state.menu = what;
        }
    }
    return state;
}

struct NavigationRow {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> open; // front last
    // Either "frame" or the name of the child whose menu stands in its place.
    const char* menu;
};

// GoogleTest prints a failing parameter through this operator; without it the message would show
// the raw bytes of the row.
std::ostream& operator<<(std::ostream& out, const NavigationRow& row) {
    return out << row.name;
}

class NavigationTest : public ::testing::TestWithParam<NavigationRow> {};

// The whole navigation table, and the window system's close and activation,
// checked twice: in the rules' own stack and in what the face was told, which
// must agree.
TEST_P(NavigationTest, OpensClosesAndActivatesAsTheTableSays) {
    const NavigationRow& row = GetParam();
    // Each row runs twice with a fresh face and fresh rules. In the second run the face holds a
    // pointer back to the rules, and the outcome must be the same.
    for (const bool echo : {false, true}) {
        RecordingFrameFace face;
        FrameRules rules(face);
        // Set only now because the two need each other: the rules take the face when they are
        // built, so the face learns of them afterwards.
        face.echo = echo ? &rules : nullptr;
        for (const std::string& step : row.steps) {
            Step(rules, face, step);
        }
        EXPECT_EQ(Names(rules.Stack()), row.open) << (echo ? "with echoes" : "");
        const FaceState shown = Replay(face.calls);
        EXPECT_EQ(shown.stack, row.open) << (echo ? "with echoes" : "");
        EXPECT_EQ(shown.menu, row.menu);
        // The rules name an owner exactly when a child's menu stands; with the frame's menu the
        // owner is empty.
        EXPECT_EQ(rules.MenuOwner().has_value(), std::string(row.menu) != "frame");
    }
}

// In OpenHelpIsNotRaised the second Help finds its window open and leaves it behind the Board, so
// the frame's menu stays. In AboutLeavesHelp the open Help survives About, which closes only Board
// and Welcome. In NothingAfterExit the children remain in the stack, as Exit ends the program
// without closing them one by one.
INSTANTIATE_TEST_SUITE_P(
    Frame, NavigationTest,
    ::testing::Values(
        NavigationRow{"LoadOpensWelcome", {"Load"}, {"Welcome"}, "frame"},
        NavigationRow{"StartCoversWelcome", {"Load", "Start"}, {"Welcome", "Board"}, "frame"},
        NavigationRow{"StartTwiceKeepsOneBoard", {"Load", "Start", "Start"}, {"Welcome", "Board"}, "frame"},
        NavigationRow{"HelpShowsItsMenu", {"Load", "Start", "Help"}, {"Welcome", "Board", "Help"}, "Help"},
        NavigationRow{"HelpExitBringsBackTheBoard",
                      {"Load", "Start", "Help", "HelpExit"},
                      {"Welcome", "Board"},
                      "frame"},
        NavigationRow{"HelpCloseBoxTakesTheExitPath",
                      {"Load", "Start", "Help", "close:Help"},
                      {"Welcome", "Board"},
                      "frame"},
        NavigationRow{"HelpClosedBehindTheBoard",
                      {"Load", "Start", "Help", "activate:Board", "HelpExit"},
                      {"Welcome", "Board"},
                      "frame"},
        NavigationRow{"AboutClosesBoardAndWelcome", {"Load", "Start", "About"}, {"About"}, "frame"},
        NavigationRow{"AboutLeavesHelp", {"Load", "Start", "Help", "About"}, {"Help", "About"}, "frame"},
        NavigationRow{"OkReopensWelcome", {"Load", "Start", "About", "OK"}, {"Welcome"}, "frame"},
        NavigationRow{"OkOverHelp", {"Load", "Help", "About", "OK"}, {"Help", "Welcome"}, "frame"},
        NavigationRow{
            "AboutAgainClosesTheReopenedBoard", {"Load", "About", "Start", "About"}, {"About"}, "frame"},
        NavigationRow{"StartOverAbout", {"Load", "About", "Start"}, {"About", "Board"}, "frame"},
        NavigationRow{
            "OpenHelpIsNotRaised", {"Load", "Help", "Start", "Help"}, {"Welcome", "Help", "Board"}, "frame"},
        NavigationRow{"ActivationMovesTheMenu",
                      {"Load", "Start", "Help", "activate:Welcome"},
                      {"Board", "Help", "Welcome"},
                      "frame"},
        NavigationRow{"ActivatingHelpBringsItsMenu",
                      {"Load", "Help", "Start", "activate:Help"},
                      {"Welcome", "Board", "Help"},
                      "Help"},
        NavigationRow{"MinimizedHelpGivesWayToTheBoard",
                      {"Load", "Start", "Help", "minimize:Help"},
                      {"Welcome", "Help", "Board"},
                      "frame"},
        NavigationRow{"MinimizingAChildBehindMovesNothing",
                      {"Load", "Start", "Help", "minimize:Board"},
                      {"Welcome", "Board", "Help"},
                      "Help"},
        NavigationRow{
            "MinimizingTheOnlyChildMovesNothing", {"Load", "minimize:Welcome"}, {"Welcome"}, "frame"},
        NavigationRow{"NoCloseBoxNoClose",
                      {"Load", "Start", "close:Board", "close:Welcome"},
                      {"Welcome", "Board"},
                      "frame"},
        NavigationRow{"AboutHasNoCloseBox", {"Load", "About", "close:About"}, {"About"}, "frame"},
        NavigationRow{"ClosingAClosedChildDoesNothing", {"Load", "HelpExit", "OK"}, {"Welcome"}, "frame"},
        NavigationRow{"NothingAfterExit",
                      {"Load", "Start", "Exit", "Help", "About", "close:Board"},
                      {"Welcome", "Board"},
                      "frame"}),
    [](const ::testing::TestParamInfo<NavigationRow>& info) { return std::string(info.param.name); });

TEST(FrameRulesTest, EachActionTellsTheFaceOnlyWhatChanges) {
    RecordingFrameFace face;
    FrameRules rules(face);
    rules.Do(FrameAction::Load);
    rules.Do(FrameAction::Start);
    rules.Do(FrameAction::Start);
    rules.Do(FrameAction::Help);
    // The result tells whether the close was accepted, and Help is the one kind that has a close
    // box.
    EXPECT_TRUE(rules.CloseByUser(ChildKind::Help));
    // The order matters: a child is opened, then activated, and the menu changes last. Welcome and
    // Board bring no menu call because the frame's menu already stands.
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
    // Drops the calls of the setup, so the comparison sees only what About causes.
    face.calls.clear();
    rules.Do(FrameAction::About);
    // The front child goes first, and Welcome is not activated in the moment between the two
    // closes, which spares the user a needless change of front.
    EXPECT_EQ(face.calls,
              (std::vector<std::string>{"close Board", "close Welcome", "open About", "activate About"}));
    face.calls.clear();
    rules.Do(FrameAction::AboutOk);
    // OK brings back Welcome but not the Board that About had closed.
    EXPECT_EQ(face.calls, (std::vector<std::string>{"close About", "open Welcome", "activate Welcome"}));
}

TEST(FrameRulesTest, ExitEndsTheProgramOnceAndNothingFollows) {
    RecordingFrameFace face;
    FrameRules rules(face);
    rules.Do(FrameAction::Load);
    rules.Do(FrameAction::Exit);
    rules.Do(FrameAction::Exit);
    // Neither a second Exit nor a late event from the window system may reach the face, so "end"
    // stays the last call and occurs once.
    rules.ActivatedByUser(ChildKind::Welcome);
    EXPECT_TRUE(rules.Ended());
    EXPECT_EQ(face.calls, (std::vector<std::string>{"open Welcome", "activate Welcome", "end"}));
}

TEST(FrameRulesTest, OnlyHelpHasAMenuAndACloseBox) {
    for (const ChildKind kind : AllChildKinds) {
        // Both answers are static and depend on the kind alone, so a new kind with a menu or close
        // box has to be allowed for here.
        EXPECT_EQ(FrameRules::HasOwnMenu(kind), kind == ChildKind::Help);
        EXPECT_EQ(FrameRules::UserCanClose(kind), kind == ChildKind::Help);
    }
}

// A face that fails to open a window must not leave the rules deaf to the user.
TEST(FrameRulesTest, AFaceThatThrowsLeavesTheRulesListening) {
    // The call is recorded before the throw. Only Help fails, so Load and Start can first put two
    // working children in place.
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
    // The exception has to reach the caller; the rules may not swallow it.
    EXPECT_THROW(rules.Do(FrameAction::Help), std::runtime_error);
    // Whatever the rules set while they call the face must be undone on the way out of a throw, or
    // later events like this one could be ignored.
    rules.ActivatedByUser(ChildKind::Board);
    EXPECT_EQ(rules.Active(), ChildKind::Board);
}

} // namespace
