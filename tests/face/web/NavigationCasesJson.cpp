// SPDX-License-Identifier: MIT
// Prints the navigation cases that every face's tests share as JSON, for the page's tests in the
// browser: the cases whose every step a user can take in the page, each step as the page offers it
// (a menu item or a control by what it shows, the close box, a click on a child), and the children
// then open, by caption, front last, with the menu standing.
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/FrameRules.h"
#include "forms/Language.h"
#include "tests/common/JsonText.h"
#include "tests/common/NavigationCases.h"
#include "tests/common/RecordingFrameFace.h"

namespace {

// A JSON object of the fields, whose values are JSON already.
std::string Object(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    std::string out = "{";
    for (const auto& [key, value] : fields) {
        out += (out.size() > 1 ? "," : "") + JsonQuoted(key) + ":" + value;
    }
    return out + "}";
}

std::string Array(const std::vector<std::string>& values) {
    std::string out = "[";
    for (const std::string& value : values) {
        out += (out.size() > 1 ? "," : "") + value;
    }
    return out + "]";
}

// A caption as it reads: the marks of the letters that Alt reaches gone, "&&" one "&".
std::string Shown(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

const WindowDesign& Design(ChildKind kind) {
    return DesignOf(kind, EnglishLanguage);
}

// A child the page shows: none in front of it is maximized, as the page's frame stacks them.
bool Shows(const FrameRules& rules, ChildKind kind) {
    bool behind = false;
    for (const ChildKind open : rules.Stack()) {
        if (behind && Design(open).style != WindowStyle::FixedDialog) {
            return false;
        }
        behind = behind || open == kind;
    }
    return behind;
}

// The step as the page offers it, or none where a user of the page cannot take it then: a menu
// item while its menu stands, a control while its window shows, the close box of the child in
// front that has one, a click on a child that shows; no child minimizes, and nothing is left
// after Exit.
std::optional<std::string> PageStep(const FrameRules& rules, const NavigationStep& step) {
    if (rules.Ended()) {
        return std::nullopt;
    }
    switch (step.kind) {
    case NavigationStep::Kind::Command: {
        const CommandPlace place = PlaceOf(step.action);
        if (place.menuItem) {
            if (rules.MenuOwner() != place.window) {
                return std::nullopt;
            }
            const std::vector<MenuItem>& items =
                place.window ? Design(*place.window).menu : FrameDesign().menu;
            for (const MenuItem& item : items) {
                if (item.name == place.name) {
                    return Object({{"do", JsonQuoted("menu")}, {"name", JsonQuoted(Shown(item.caption))}});
                }
            }
            return std::nullopt;
        }
        if (!rules.IsOpen(*place.window) || !Shows(rules, *place.window)) {
            return std::nullopt;
        }
        return Object({{"do", JsonQuoted("control")},
                       {"window", JsonQuoted(Design(*place.window).caption)},
                       {"name", JsonQuoted(place.name)}});
    }
    case NavigationStep::Kind::Close:
        if (rules.Active() != step.child || !FrameRules::UserCanClose(step.child)) {
            return std::nullopt;
        }
        return Object({{"do", JsonQuoted("close")}, {"name", JsonQuoted(CloseBoxName())}});
    case NavigationStep::Kind::Activate:
        if (!rules.IsOpen(step.child) || !Shows(rules, step.child)) {
            return std::nullopt;
        }
        return Object({{"do", JsonQuoted("activate")}, {"window", JsonQuoted(Design(step.child).caption)}});
    case NavigationStep::Kind::Minimize:
        break;
    }
    return std::nullopt;
}

// The case as JSON, or none when a step of it is not the page's to take.
std::optional<std::string> PageCase(const NavigationCase& c) {
    RecordingFrameFace face;
    FrameRules rules(face);
    rules.Do(FrameAction::Load);
    std::vector<std::string> steps;
    for (const NavigationStep& step : c.steps) {
        const std::optional<std::string> taken = PageStep(rules, step);
        if (!taken) {
            return std::nullopt;
        }
        steps.push_back(*taken);
        PlayOnRules(rules, step);
    }
    std::vector<std::string> open;
    for (const ChildKind kind : c.open) {
        open.push_back(JsonQuoted(Design(kind).caption));
    }
    std::vector<std::string> menu;
    for (const MenuItem& item : c.menuOwner ? Design(*c.menuOwner).menu : FrameDesign().menu) {
        menu.push_back(JsonQuoted(Shown(item.caption)));
    }
    return Object({{"name", JsonQuoted(c.name)},
                   {"steps", Array(steps)},
                   {"open", Array(open)},
                   {"menu", Array(menu)}});
}

} // namespace

int main() try {
    SetLanguage(EnglishLanguage);
    // One case a line.
    std::string json = "[";
    for (const NavigationCase& c : NavigationCases()) {
        if (const std::optional<std::string> row = PageCase(c)) {
            json += (json.size() > 1 ? ",\n" : "\n") + *row;
        }
    }
    std::puts((json + "\n]").c_str());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "navigation_cases_json: %s\n", error.what());
    return 1;
}
