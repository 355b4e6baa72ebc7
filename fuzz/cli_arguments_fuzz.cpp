// Feeds arbitrary argument vectors to quandrel-cli's top-level entry and fails
// on a crash, a sanitizer finding, or an answer outside the program's
// contract: exit status 0 with output and nothing on stderr, 1 with nothing
// on stdout and one known message line on stderr, 2 (usage) with nothing on
// stdout and something on stderr.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "known_messages.h"

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& detail) {
    std::fprintf(stderr, "cli_arguments_fuzz: %s: \"%s\"\n", what.c_str(), detail.c_str());
    std::abort();
}

}  // namespace

// Input: byte 0 chooses the decimal separator; the rest are the arguments
// (argv without the program name), separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    std::vector<std::string> arguments(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == '\0')
            arguments.emplace_back();
        else
            arguments.back().push_back(static_cast<char>(data[i]));
    }
    if (size == 1) arguments.clear();

    std::ostringstream out;
    std::ostringstream err;
    const int status = quandrel::RunCliProgram(arguments, separator, out, err);
    const std::string detail = arguments.empty() ? "" : arguments.front();
    switch (status) {
        case 0:
            if (out.str().empty() || !err.str().empty()) Fail("status 0 without output", detail);
            break;
        case 1: {
            const std::string message = err.str();
            if (!out.str().empty()) Fail("output with a message", message);
            if (message.empty() || message.back() != '\n' ||
                quandrel::fuzz::KnownMessages().count(message.substr(0, message.size() - 1)) == 0)
                Fail("unknown message", message);
            break;
        }
        case 2:
            if (!out.str().empty() || err.str().empty()) Fail("usage error without usage", detail);
            break;
        default:
            Fail("unexpected exit status " + std::to_string(status), detail);
    }
    return 0;
}
