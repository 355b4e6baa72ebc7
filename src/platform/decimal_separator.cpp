#include "platform/decimal_separator.h"

#include <QLocale>
#include <QString>

namespace quandrel {

// Number text is handled as UTF-8 bytes with a one-byte separator, so only a
// separator that is one ASCII character is taken from the locale; anything
// else (none, several characters, a non-ASCII mark) falls back to the full stop.
char SystemDecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    if (separator.size() != 1 || separator.front().unicode() >= 0x80) return '.';
    return static_cast<char>(separator.front().unicode());
}

}  // namespace quandrel
