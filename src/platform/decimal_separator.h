#pragma once

#include <string_view>

namespace quandrel {

// The decimal separator of the environment's locale: the name in LC_ALL, else
// in LC_NUMERIC, else in LANG (the first that is set and not empty), read by
// DecimalSeparatorOfLocale. Needs no locale data of the system, so a comma
// locale gives its comma even where it is not installed.
char SystemDecimalSeparator();

// The same from the three variables' values (null where unset).
char DecimalSeparatorOfEnvironment(const char* lcAll, const char* lcNumeric, const char* lang);

// The separator of a locale name such as "ru_RU.UTF-8", "de-CH" or
// "sr_RS@latin": language[_Script][_TERRITORY], the parts split at '_' or '-',
// and anything from a '.' or '@' ignored. The separator is the one Qt's locale
// data gives that name, taken only where it is one ASCII character; the full
// stop for C, POSIX, names Qt does not know, and separators that are not ASCII.
char DecimalSeparatorOfLocale(std::string_view name);

}  // namespace quandrel
