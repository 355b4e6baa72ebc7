#include "cli/bash_completion.h"

#include <stdexcept>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_subcommand.h"

namespace quandrel {

namespace {

// The words go into the script between single quotes: they must hold none,
// nor anything else the shell would read.
std::string Words(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (word.find_first_not_of(
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789=._-") !=
            std::string::npos) {
            throw std::invalid_argument("a word the completion cannot quote: " + word);
        }
        joined += (joined.empty() ? "" : " ") + word;
    }
    return "'" + joined + "'";
}

// Sets the command's options, those followed by a text, and those that may be
// given again.
std::string CommandCase(const CliSubcommand& subcommand) {
    std::vector<std::string> options = {"-h", "--help"};
    std::vector<std::string> texts;
    std::vector<std::string> again;
    for (const CliOption* option : CliOptionsOf(subcommand)) {
        options.push_back(option->name);
        if (TakesText(*option)) texts.push_back(option->name);
        if (std::holds_alternative<CliTexts>(option->target)) again.push_back(option->name);
    }
    return std::string("        ") + subcommand.name + ")\n" +
           "            options=" + Words(options) + "\n" + "            texts=" + Words(texts) +
           "\n" + "            again=" + Words(again) + "\n" + "            ;;\n";
}

// Offers the values of the options that list them: all of them, or the
// beginnings of a text (then without the space after a word).
std::string ValueCases() {
    std::string cases;
    for (const CliSubcommand& subcommand : CliSubcommands()) {
        for (const CliOption* option : CliOptionsOf(subcommand)) {
            if (option->values == nullptr) continue;
            cases += std::string("        '") + subcommand.name + " " + option->name + "')\n";
            if (!option->onlyThese) cases += "            compopt -o nospace\n";
            cases += "            COMPREPLY=($(compgen -W " + Words(option->values(subcommand)) +
                     " -- \"$cur\"))\n" + "            return\n" + "            ;;\n";
        }
    }
    return cases;
}

}  // namespace

std::string BashCompletionScript() {
    std::vector<std::string> commands = {"-h", "--help", "--version"};
    std::string commandCases;
    for (const CliSubcommand& subcommand : CliSubcommands()) {
        commands.push_back(subcommand.name);
        commandCases += CommandCase(subcommand);
    }
    return "# bash completion for quandrel-cli; written by the build from the program's own\n"
           "# option table.\n"
           "_quandrel_cli()\n"
           "{\n"
           "    local cur prev words cword split\n"
           "    _init_completion -s || return\n"
           "\n"
           "    if ((cword == 1)); then\n"
           "        COMPREPLY=($(compgen -W " +
           Words(commands) +
           " -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    local command=${words[1]} options texts again i\n"
           "    case $command in\n" +
           commandCases +
           "        *)\n"
           "            return\n"
           "            ;;\n"
           "    esac\n"
           "    # After \"--\" no argument is an option.\n"
           "    for ((i = 2; i < cword; i++)); do\n"
           "        [[ ${words[i]} == -- ]] && return\n"
           "    done\n"
           "    case \"$command $prev\" in\n" +
           ValueCases() +
           "    esac\n"
           "    # The text of an option is free.\n"
           "    if [[ $split == true || \" $texts \" == *\" $prev \"* ]]; then\n"
           "        return\n"
           "    fi\n"
           "    # Each option once, but those that may be given again.\n"
           "    local remaining=() option\n"
           "    for option in $options; do\n"
           "        if [[ \" $again \" != *\" $option \"* ]]; then\n"
           "            for ((i = 2; i < cword; i++)); do\n"
           "                [[ ${words[i]} == \"$option\" || ${words[i]} == \"$option=\"* ]] && "
           "continue 2\n"
           "            done\n"
           "        fi\n"
           "        remaining+=(\"$option\")\n"
           "    done\n"
           "    COMPREPLY=($(compgen -W \"${remaining[*]}\" -- \"$cur\"))\n"
           "} &&\n"
           "    complete -F _quandrel_cli quandrel-cli\n";
}

}  // namespace quandrel
