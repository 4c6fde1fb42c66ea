// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A modal message with a single OK button, titled with the application title.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};
