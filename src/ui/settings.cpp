/*
 * Opens the per-user settings store, in the platform's native format.
 */
#include "ui/settings.h"

namespace quandrel {

QSettings ProgramSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quandrel"),
                     QStringLiteral("quandrel"));
}

}  // namespace quandrel
