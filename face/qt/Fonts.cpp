// SPDX-License-Identifier: MIT
#include "face/qt/Fonts.h"

#include <QFont>

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // fontconfig already maps this one to Liberation Serif; say it here too for systems without the alias.
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}
