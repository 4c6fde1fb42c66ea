// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "forms/FrameRules.h"

// A face that remembers what the frame's rules told it, in order ("open Board",
// "close Help", "activate Welcome", "menu Help", "menu frame", "end"). With
// echo set it reports each activation back to the rules at once, as a window
// system does while it carries out an order.
class RecordingFrameFace : public FrameFace {
public:
    void OpenChild(ChildKind kind) override {
        calls.push_back("open " + NameOf(kind));
        if (echo != nullptr) {
            echo->ActivatedByUser(kind);
        }
    }
    void CloseChild(ChildKind kind) override { calls.push_back("close " + NameOf(kind)); }
    void ActivateChild(ChildKind kind) override {
        calls.push_back("activate " + NameOf(kind));
        if (echo != nullptr) {
            echo->ActivatedByUser(kind);
        }
    }
    void ShowMenuOf(std::optional<ChildKind> owner) override {
        calls.push_back("menu " + (owner ? NameOf(*owner) : std::string("frame")));
    }
    void EndProgram() override { calls.emplace_back("end"); }

    static std::string NameOf(ChildKind kind) {
        switch (kind) {
        case ChildKind::Welcome:
            return "Welcome";
        case ChildKind::Board:
            return "Board";
        case ChildKind::Help:
            return "Help";
        case ChildKind::About:
            return "About";
        }
        return "?";
    }

    std::vector<std::string> calls;
    FrameRules* echo = nullptr;
};
