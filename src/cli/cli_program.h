#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quandrel {

// The whole of quandrel-cli after main(): reads the arguments (argv without
// the program name), runs the command with the given decimal separator and
// writes to `out` / `err`, then flushes both. Returns the exit status (see
// cli/exit_status.h); 3 with one line on `err` when `out` could not take
// the output.
// `errIsTerminal` lets a long command show its progress on `err`.
int RunCliProgram(const std::vector<std::string>& arguments, char decimalSeparator,
                  std::ostream& out, std::ostream& err, bool errIsTerminal = false);

}  // namespace quandrel
