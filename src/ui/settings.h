#pragma once

#include <QSettings>

namespace quandrel {

// What the windows keep between starts (the language chosen in the menu, the
// study window's size and place), in the user's configuration folder:
// ~/.config/quandrel/quandrel.conf.
QSettings ProgramSettings();

}  // namespace quandrel
