#pragma once

namespace quandrel {

// quandrel-cli's exit statuses, as its help and README list them.
constexpr int ExitSuccess = 0;
constexpr int ExitMessage = 1;       // a message the windows would show, on stderr
constexpr int ExitUsage = 2;         // the arguments could not be read
constexpr int ExitWriteFailure = 3;  // the output did not reach its destination

}  // namespace quandrel
