// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

#include "platform/MessageBoxService.h"

class QMessageBox;

// The message box service on Qt: a modal box with only OK, titled with the
// application title.
class QtMessageBox : public MessageBoxService {
public:
    explicit QtMessageBox(QString title);

    void ShowMessage(const std::string& text) override;

    // The box ShowMessage runs, built but not shown.
    [[nodiscard]] std::unique_ptr<QMessageBox> MakeBox(const QString& text) const;

private:
    QString m_title;
};
