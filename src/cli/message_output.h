#pragma once

#include "cli/cli_subcommand.h"
#include "commands/messages.h"

namespace quandrel {

// A message the windows would show, on standard error in the chosen
// language: its text alone on a line, or, with --format json, one json
// object on one line for scripts, which name the message by its key whatever
// the language:
//   {"command":"gain","error":{"id":"length_rule","field":"LField","message":"..."}}
// ("field" the object name of the window's field the message concerns, or
// null).
void WriteMessage(const CliRequest& request, const CliOutput& output, MessageId message);

}  // namespace quandrel
