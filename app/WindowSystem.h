// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <memory>
#include <string>

// What the command line asked of the window system, as it reads it; empty where nothing was asked.
struct WindowRequest {
    std::string platform; // -platform
    std::string display;  // -display, the X display in place of $DISPLAY
};

// Makes the application object, which opens the window system. When Qt can reach no display it
// ends the program itself, with a fatal message after lines of its own and an abort; and an X
// display that accepts the connection but never answers holds it for ever. Here the program ends
// instead with status 1 and one line on the standard error that names the display it tried, for
// example: tavolin: cannot open a window: no display ":99" could be reached
// Qt's other messages while the window system opens are passed on once it is open.
std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv, const WindowRequest& request);
