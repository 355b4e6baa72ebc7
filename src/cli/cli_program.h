#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quandrel {

// The whole of quandrel-cli after main(): parses the arguments, runs the
// command with the given decimal separator and writes to `out` / `err`.
// Returns the exit status: 0 success (or --help), 1 a message the windows
// would show in a box, 2 a usage error.
int RunCliProgram(const std::vector<std::string>& arguments, char decimalSeparator,
                  std::ostream& out, std::ostream& err);

}  // namespace quandrel
