#pragma once

#include <string>

namespace quandrel {

// quandrel-cli's completion for bash (with bash-completion's helpers), made
// from the subcommands and the option table, so that it offers what the
// parser takes: the commands, each command's own options (each once, but
// those that gather texts), the values of an option that lists them, and
// nothing for a free text or after "--".
std::string BashCompletionScript();

}  // namespace quandrel
