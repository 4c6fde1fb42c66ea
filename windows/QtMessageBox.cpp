/*
 * Shows a message in a modal Qt box, blocking the caller in exec until the user closes it.
 */
#include "QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "MakerInfo.h"

std::unique_ptr<QMessageBox> QtMessageBox::MakeBox(const QString& text) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, QString::fromUtf8(MakerInfo::ApplicationTitle),
                                      text, QMessageBox::Ok, QApplication::activeWindow());
    // Without this Qt guesses the format, and text that looks like HTML would lose its tags.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void QtMessageBox::ShowMessage(const std::string& text) {
    MakeBox(QString::fromStdString(text))->exec();
}
