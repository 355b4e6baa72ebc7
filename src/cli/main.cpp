#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "platform/decimal_separator.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return quandrel::RunCliProgram(arguments, quandrel::SystemDecimalSeparator(), std::cout,
                                   std::cerr, isatty(STDERR_FILENO) == 1);
}
