#pragma once

#include <QSettings>

namespace quandrel {

// What the windows keep for the next start (the language chosen, the last
// designs, the study window's size and place), in the settings in the user's
// configuration folder (~/.config/quandrel/quandrel.conf).
QSettings ProgramSettings();

}  // namespace quandrel
