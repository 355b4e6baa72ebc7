#pragma once

#include "commands/commands.h"

namespace CLI {
class App;
}

namespace quandrel {

// The options shared by the subcommands, each given at most once, its help
// showing the text it defaults to.

// The main window's fields: --length --height --angle --freq --eps --sigma
// --step --accuracy, and --ideal for the ideal-ground box.
void AddFieldOptions(CLI::App& command, MainWindowTexts& texts);
// The efficiency window's sector: --from --to.
void AddSectorOptions(CLI::App& command, SectorTexts& sector);

}  // namespace quandrel
