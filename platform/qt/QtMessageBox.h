// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

#include "platform/MessageBoxService.h"

class QMessageBox;

// The message box service on Qt: a modal box with only OK, titled with the
// application title; its button says what it is given, in the learner's language.
class QtMessageBox : public MessageBoxService {
public:
    QtMessageBox(QString title, QString okText);

    void ShowMessage(const std::string& text) override;

    // The box ShowMessage runs, built but not shown.
    [[nodiscard]] std::unique_ptr<QMessageBox> MakeBox(const QString& text) const;

private:
    QString m_title;
    QString m_okText;
};
