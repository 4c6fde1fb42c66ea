// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Command.h"
#include "forms/Forms.h"
#include "forms/FrameRules.h"
#include "tests/common/RecordingFrameFace.h"

// What a user does in the frame after its load, and which children are open then and whose
// menu stands: one table for the frame's rules and for each face's frame.
struct NavigationStep {
    enum class Kind {
        Command,  // the menu item or control whose design gives `action`
        Close,    // the window system closes `child`: its close box, its control menu, Ctrl+F4
        Activate, // a click or Ctrl+Tab brings `child` to the front
        Minimize, // the minimize button of `child`
    };
    Kind kind = Kind::Command;
    FrameAction action = FrameAction::Load;
    ChildKind child = ChildKind::Welcome;
};

namespace NavigationSteps {
inline constexpr NavigationStep Start{NavigationStep::Kind::Command, FrameAction::Start};
inline constexpr NavigationStep Help{NavigationStep::Kind::Command, FrameAction::Help};
inline constexpr NavigationStep About{NavigationStep::Kind::Command, FrameAction::About};
inline constexpr NavigationStep Exit{NavigationStep::Kind::Command, FrameAction::Exit};
inline constexpr NavigationStep Ok{NavigationStep::Kind::Command, FrameAction::AboutOk};
inline constexpr NavigationStep HelpExit{NavigationStep::Kind::Command, FrameAction::HelpExit};
constexpr NavigationStep Close(ChildKind kind) {
    return {NavigationStep::Kind::Close, FrameAction::Load, kind};
}
constexpr NavigationStep Activate(ChildKind kind) {
    return {NavigationStep::Kind::Activate, FrameAction::Load, kind};
}
constexpr NavigationStep Minimize(ChildKind kind) {
    return {NavigationStep::Kind::Minimize, FrameAction::Load, kind};
}
} // namespace NavigationSteps

struct NavigationCase {
    std::string name;
    std::vector<NavigationStep> steps;
    std::vector<ChildKind> open;        // front last
    std::optional<ChildKind> menuOwner; // the child whose menu stands in the menu bar; none for the frame's
};

// For GoogleTest's messages.
inline void PrintTo(const NavigationCase& c, std::ostream* os) {
    *os << c.name;
}

// Where the user finds a frame action: a menu item of the frame or of a child, or a child's control.
struct CommandPlace {
    std::optional<ChildKind> window; // none: the frame
    std::string name;
    bool menuItem = true;
};

inline CommandPlace PlaceOf(FrameAction action) {
    const Command wanted = Command::Frame(action);
    for (const MenuItem& item : FrameDesign().menu) {
        if (item.command == wanted) {
            return {std::nullopt, item.name, true};
        }
    }
    for (const ChildKind kind : AllChildKinds) {
        const WindowDesign& design = DesignOf(kind);
        for (const MenuItem& item : design.menu) {
            if (item.command == wanted) {
                return {kind, item.name, true};
            }
        }
        for (const Control& control : design.controls) {
            if (control.command == wanted) {
                return {kind, control.name, false};
            }
        }
    }
    throw std::invalid_argument("no menu item or control gives that frame action");
}

// The step as the rules hear of it from a face.
inline void PlayOnRules(FrameRules& rules, const NavigationStep& step) {
    switch (step.kind) {
    case NavigationStep::Kind::Command:
        rules.Do(step.action);
        break;
    case NavigationStep::Kind::Close:
        rules.CloseByUser(step.child);
        break;
    case NavigationStep::Kind::Activate:
        rules.ActivatedByUser(step.child);
        break;
    case NavigationStep::Kind::Minimize:
        rules.MinimizedByUser(step.child);
        break;
    }
}

inline bool EndsTheProgram(const NavigationCase& c) {
    for (const NavigationStep& step : c.steps) {
        if (step.kind == NavigationStep::Kind::Command && step.action == FrameAction::Exit) {
            return true;
        }
    }
    return false;
}

// Whether a user can take every step of the case in a face: a menu's command only while that
// menu stands in the menu bar, a control's only while its window is open, a close or an
// activation only of an open child, a minimize only of one with a minimize button. The rules
// hear of the others too, in any order, and must stay sound: those cases are theirs alone.
inline bool UserCanTake(const NavigationCase& c) {
    RecordingFrameFace face;
    FrameRules rules(face);
    rules.Do(FrameAction::Load);
    for (const NavigationStep& step : c.steps) {
        bool reachable = rules.IsOpen(step.child);
        if (step.kind == NavigationStep::Kind::Command) {
            const CommandPlace place = PlaceOf(step.action);
            reachable = place.menuItem ? rules.MenuOwner() == place.window : rules.IsOpen(*place.window);
        } else if (step.kind == NavigationStep::Kind::Minimize) {
            reachable = reachable && DesignOf(step.child).style == WindowStyle::MaximizedWithControlBox;
        }
        if (!reachable) {
            return false;
        }
        PlayOnRules(rules, step);
    }
    return true;
}

inline const std::vector<NavigationCase>& NavigationCases() {
    using namespace NavigationSteps;
    constexpr ChildKind W = ChildKind::Welcome;
    constexpr ChildKind B = ChildKind::Board;
    constexpr ChildKind H = ChildKind::Help;
    constexpr ChildKind A = ChildKind::About;
    static const std::vector<NavigationCase> cases{
        {"LoadOpensWelcome", {}, {W}, {}},
        {"StartCoversWelcome", {Start}, {W, B}, {}},
        {"StartTwiceKeepsOneBoard", {Start, Start}, {W, B}, {}},
        {"HelpShowsItsMenu", {Start, Help}, {W, B, H}, H},
        {"HelpExitBringsBackTheBoard", {Start, Help, HelpExit}, {W, B}, {}},
        {"HelpCloseBoxTakesTheExitPath", {Start, Help, Close(H)}, {W, B}, {}},
        {"HelpClosedBehindTheBoard", {Start, Help, Activate(B), HelpExit}, {W, B}, {}},
        {"HelpTwiceKeepsOneHelp", {Help, Activate(W), Help}, {H, W}, {}},
        {"OpenHelpIsNotRaised", {Help, Start, Help}, {W, H, B}, {}},
        {"AboutClosesBoardAndWelcome", {Start, About}, {A}, {}},
        {"AboutWithNoBoard", {About}, {A}, {}},
        {"AboutTwiceKeepsOneAbout", {About, About}, {A}, {}},
        {"AboutLeavesHelp", {Start, Help, About}, {H, A}, {}},
        {"AboutLeavesHelpBehindWelcome", {Help, Activate(W), About}, {H, A}, {}},
        {"AboutOverReopenedHelp", {Help, Close(H), Help, About}, {H, A}, {}},
        {"AboutOverReopenedHelpBehindWelcome", {Help, Close(H), Help, Activate(W), About}, {H, A}, {}},
        {"OkReopensWelcome", {Start, About, Ok}, {W}, {}},
        {"OkOverHelp", {Help, About, Ok}, {H, W}, {}},
        {"StartAfterOkOpensTheBoard", {About, Ok, Start}, {W, B}, {}},
        {"AboutAgainClosesTheReopenedBoard", {About, Start, About}, {A}, {}},
        {"StartOverAbout", {About, Start}, {A, B}, {}},
        {"StartOverTheAboutThatClosedTheBoard", {Start, About, Start}, {A, B}, {}},
        {"ActivationMovesTheMenu", {Start, Help, Activate(W)}, {B, H, W}, {}},
        {"ActivatingHelpBringsItsMenu", {Help, Start, Activate(H)}, {W, B, H}, H},
        {"ActivatingHelpAgainBringsItsMenu", {Start, Help, Activate(W), Activate(H)}, {B, W, H}, H},
        {"MinimizedHelpGivesWayToTheBoard", {Start, Help, Minimize(H)}, {W, H, B}, {}},
        {"MinimizingAChildBehindMovesNothing", {Start, Help, Minimize(B)}, {W, B, H}, H},
        {"MinimizingTheOnlyChildMovesNothing", {Minimize(W)}, {W}, {}},
        {"NoCloseBoxNoClose", {Start, Close(B), Close(W)}, {W, B}, {}},
        {"AboutHasNoCloseBox", {About, Close(A)}, {A}, {}},
        {"ClosingAClosedChildDoesNothing", {HelpExit, Ok}, {W}, {}},
        {"NothingAfterExit", {Start, Exit, Help, About, Close(B)}, {W, B}, {}},
    };
    return cases;
}

// The cases whose every step a user can take in a face.
inline std::vector<NavigationCase> UserNavigationCases() {
    std::vector<NavigationCase> cases;
    for (const NavigationCase& c : NavigationCases()) {
        if (UserCanTake(c)) {
            cases.push_back(c);
        }
    }
    return cases;
}
