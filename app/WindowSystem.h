// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <memory>

// Makes the application object, which opens the window system. When Qt can reach no display it
// ends the program itself, with a fatal message after lines of its own and an abort; here the
// program ends instead with status 1 and one line on the standard error that names the display,
// for example: tavolin: cannot open a window: no display ":99" could be reached
// platform is the window system asked for on the command line (-platform), empty for none. Qt's
// other messages while the window system opens are passed on once it is open.
std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv, const QString& platform);
