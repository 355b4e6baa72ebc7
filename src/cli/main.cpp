#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "platform/decimal_separator.h"

int main(int argc, char** argv) {
    // A reader that goes away (`quandrel-cli study ... | head`) makes the next
    // write fail with EPIPE, which ends the program with status 3 and its one
    // line, rather than killing it without a word.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return quandrel::RunCliProgram(arguments, quandrel::SystemDecimalSeparator(), std::cout,
                                   std::cerr, isatty(STDERR_FILENO) == 1);
}
