#pragma once

#include <string>
#include <vector>

#include "commands/commands.h"

namespace quandrel {

// Everything the arguments can set; a subcommand's options write into the
// parts it reads, and unnamed fields keep the windows' initial texts.
struct CliRequest {
    std::string command;  // the subcommand's name
    MainWindowTexts texts;
    SectorTexts sector;
    std::vector<std::string> vary;   // study: NAME=FROM:TO:COUNT, once or twice
    std::string format;              // as given to --format; empty for the command's default
    std::string lang;                // as given to --lang; empty where not given
    bool fast = false;               // study: --fast, the vectorised evaluation
    std::string design;              // --design: the design file's path
    std::string jobs;                // study: --jobs as given; empty for the default
    std::string ground;              // --ground: a preset's name, empty where not given
    std::string units = "wl";        // --units: the unit of the lengths given as options
    std::string convertedLength;     // convert: the length of --metres, --feet or --wavelengths
    std::vector<std::string> given;  // the options given ("--length"), in the table's order
};

struct CliArguments {
    enum class Kind {
        Run,         // run `request.command`
        PrintText,   // --help or --version: `text` goes to stdout
        UsageError,  // `error` says what was wrong, in one line
    };
    Kind kind = Kind::UsageError;
    CliRequest request;
    std::string text;
    std::string error;
};

// COMMAND [OPTIONS]: the command first, then its options as `--name TEXT` or
// `--name=TEXT`, each at most once; `--` ends the options. -h/--help anywhere
// asks for the help of the command it follows (or of the program).
// Non-printable bytes of echoed arguments are escaped in `error`.
CliArguments ParseCliArguments(const std::vector<std::string>& arguments);

// The two lines shown after a usage error, pointing to --help.
std::string CliUsageSummary();

}  // namespace quandrel
