// SPDX-License-Identifier: MIT
// The yardstick for the program's start-up and memory (startup.sh): an empty main
// window with a menu bar of four commands, as the program's frame has.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* item : {"Start", "Help", "About", "Exit"}) {
        window.menuBar()->addAction(QString::fromLatin1(item));
    }
    window.showMaximized();
    return QApplication::exec();
}
