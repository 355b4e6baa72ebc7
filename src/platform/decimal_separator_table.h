#pragma once

#include <string_view>
#include <vector>

namespace quandrel {

// The decimal separators of the locales, drawn from Qt's locale data by
// scripts/decimal-separator-table. Both lists are sorted by name.

// Language codes (aliases included) whose numbers take a comma.
extern const std::vector<std::string_view> CommaLanguages;

// A locale name, language_TERRITORY, language_Script or
// language_Script_TERRITORY, whose separator differs from what the shorter
// names give (see DecimalSeparatorOfLocale).
struct LocaleSeparator {
    std::string_view name;
    char separator;
};
extern const std::vector<LocaleSeparator> DifferingLocales;

}  // namespace quandrel
