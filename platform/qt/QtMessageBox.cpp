// SPDX-License-Identifier: MIT
#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

// Builds a new Qt box for each message from the stored title and button text, then blocks in it
// until the user closes it.
QtMessageBox::QtMessageBox(QString title, QString okText)
    : m_title(std::move(title))
    , m_okText(std::move(okText)) {}

std::unique_ptr<QMessageBox> QtMessageBox::MakeBox(const QString& text) const {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok,
                                             QApplication::activeWindow());
    // Left to itself, Qt guesses the format and would render text that looks like HTML as markup.
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(m_okText);
    return box;
}

void QtMessageBox::ShowMessage(const std::string& text) {
    MakeBox(QString::fromStdString(text))->exec();
}
