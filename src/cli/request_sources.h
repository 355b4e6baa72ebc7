#pragma once

#include <optional>

#include "cli/cli_arguments.h"
#include "cli/cli_subcommand.h"

namespace quandrel {

// What some options name in place of the fields' texts, put into them once
// the arguments are read and before the command runs: the texts of a design
// file where no option gives them (--design), the EPS and Sigma of a ground
// preset (--ground), then the lengths given in metres or feet
// (--units) in wavelengths. Returns the exit status where that fails, having
// said why on `output.err`: the design's message where the file is none, a
// usage error for an unknown ground, the Frequency rule's message where the
// lengths cannot be converted.
std::optional<int> ApplyRequestSources(CliRequest& request, const CliOutput& output);

}  // namespace quandrel
