#pragma once

#include <string>
#include <vector>

#include "commands/commands.h"

namespace quandrel {

enum class CliCommand { Gain, MaxGain, Efficiency, MaxEfficiency, Pattern };

// A command with the texts of the fields it reads; unnamed fields keep the
// windows' initial texts.
struct CliRequest {
    CliCommand command = CliCommand::Gain;
    MainWindowTexts texts;
    SectorTexts sector;
};

struct CliArguments {
    enum class Kind { Run, Help, UsageError };
    Kind kind = Kind::UsageError;
    CliRequest request;  // for Run
    std::string error;   // for UsageError: what was wrong, in one line
};

// COMMAND [OPTION TEXT]... ; every option but --ideal and --help takes the next
// argument as its text, verbatim (so "--step -1E-1" works).
CliArguments ParseCliArguments(const std::vector<std::string>& arguments);

// The full usage text for --help, with each option's default text.
std::string CliUsage();
// The two lines shown with a usage error, pointing to --help.
std::string CliUsageSummary();

}  // namespace quandrel
