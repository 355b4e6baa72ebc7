#pragma once

#include <string>

#include "cross_validation.h"

namespace quandrel {

// Both programs' figures side by side as Markdown tables: the gain at every
// compared elevation angle over both grounds, then the sector shares and the
// input powers of the solver's two runs.
std::string ComparisonTableText(const CrossValidationSetup& setup, const CrossValidation& result);

}  // namespace quandrel
