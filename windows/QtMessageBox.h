#pragma once

#include <QString>

#include <memory>

#include "MessageBoxService.h"

class QMessageBox;

// The message box service on Qt: a modal box with only OK, titled with the
// application title.
class QtMessageBox : public MessageBoxService {
public:
    void ShowMessage(const std::string& text) override;

    // The box ShowMessage runs, built but not shown.
    static std::unique_ptr<QMessageBox> MakeBox(const QString& text);
};
