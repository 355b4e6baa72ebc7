// Writes quandrel-cli's bash completion to standard output; the build runs it
// and installs what it writes.
#include <iostream>

#include "cli/bash_completion.h"

int main() {
    std::cout << quandrel::BashCompletionScript();
    std::cout.flush();
    return std::cout ? 0 : 1;
}
