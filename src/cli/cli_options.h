#pragma once

#include <string>
#include <vector>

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
// --format, one of `formats`; the first is the command's default, which an
// option left out leaves as the empty text.
void AddFormatOption(CLI::App& command, std::string& format,
                     const std::vector<std::string>& formats);

}  // namespace quandrel
