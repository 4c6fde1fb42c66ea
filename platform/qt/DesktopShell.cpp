// SPDX-License-Identifier: MIT
#include "platform/qt/DesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

// Strict parsing turns a malformed address into an invalid URL instead of correcting it.
void DesktopShell::Open(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}
