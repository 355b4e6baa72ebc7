#pragma once

namespace quandrel {

// The decimal separator of the environment's locale (LC_ALL, LC_NUMERIC,
// LANG), "." where the locale gives none. Follows the variables even where
// the system has no data for that locale.
char SystemDecimalSeparator();

}  // namespace quandrel
