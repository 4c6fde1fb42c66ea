#pragma once

#include <string>
#include <vector>

#include "MessageBoxService.h"

// Keeps every message instead of showing it.
class CountingMessageBox : public MessageBoxService {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }

    std::vector<std::string> shown;
};
