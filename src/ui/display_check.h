#pragma once

#include <QString>
#include <memory>

class QApplication;

namespace quandrel {

// The one line the program prints when it has no display to open its windows
// on: what is missing and how to run it, from the environment it was started
// in (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM).
QString NoDisplayMessage();

// The QApplication, or, where the display is missing or cannot be reached,
// the end of the program with NoDisplayMessage() on stderr and status 1 in
// place of Qt's abort. What Qt says during a start that succeeds is passed on.
std::unique_ptr<QApplication> StartApplicationOrExit(int& argc, char** argv);

}  // namespace quandrel
