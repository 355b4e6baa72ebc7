#include "cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string>

#include "commands/input_rules.h"

namespace quandrel {

namespace {

// A text option read verbatim (so "--step -1E-1" works), shown in the help
// with the text it defaults to.
void AddTextOption(CLI::App& command, const std::string& name, std::string& text,
                   const char* meaning, const char* group) {
    command.add_option(name, text, meaning)
        ->option_text(text)
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->group(group);
}

}  // namespace

void AddFieldOptions(CLI::App& command, MainWindowTexts& texts) {
    const char* const group = "Fields (read like the main window's, defaults shown)";
    for (const InputField& field : InputFields()) {
        AddTextOption(command, std::string("--") + field.name, texts.*field.text, field.help,
                      group);
    }
    command
        .add_flag("--ideal", texts.IdealGNDCheckBox, "ideal ground (the angle is taken as given)")
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->group(group);
}

void AddSectorOptions(CLI::App& command, SectorTexts& sector) {
    const char* const group = "Efficiency sector (degrees, defaults shown)";
    AddTextOption(command, "--from", sector.Theta0Field, "start of the sector", group);
    AddTextOption(command, "--to", sector.Theta1Field, "end of the sector", group);
}

void AddFormatOption(CLI::App& command, std::string& format,
                     const std::vector<std::string>& formats) {
    std::string choices;
    std::string inWords;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        choices += (i == 0 ? "" : "|") + formats[i];
        inWords += (i == 0 ? "" : i + 1 == formats.size() ? " or " : ", ") + formats[i];
    }
    // CLI11 puts the option's name and a colon before what the check says;
    // the usage error reads "--format is text or json, not xml".
    const CLI::Validator knownFormat(
        [formats, inWords](const std::string& value) {
            const bool known = std::find(formats.begin(), formats.end(), value) != formats.end();
            return known ? std::string() : "is " + inWords + ", not " + value;
        },
        "");
    command
        .add_option("--format", format,
                    "how the outcome is written; " + formats.front() + " unless given")
        ->option_text(choices)
        ->check(knownFormat)
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

}  // namespace quandrel
