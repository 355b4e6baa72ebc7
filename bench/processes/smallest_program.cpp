// The floor a command-line program's start is measured against: a C++
// program that prints one line through the standard streams, linked as
// quandrel-cli is (bench/cli-start).
#include <iostream>

int main() {
    std::cout << "quandrel-cli 0.0.0\n";
    return 0;
}
