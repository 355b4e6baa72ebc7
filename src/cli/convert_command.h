#pragma once

#include "cli/cli_subcommand.h"

namespace quandrel {

// `convert`: one length in metres, feet and wavelengths at a frequency, with
// the converter's figures, as text or json.
CliSubcommand ConvertSubcommand();

}  // namespace quandrel
