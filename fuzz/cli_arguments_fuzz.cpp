// Feeds arbitrary argument vectors to quandrel-cli's top-level entry and fails
// on a crash, a sanitizer finding, or an answer outside the program's
// contract: exit status 0 with output and nothing on stderr, 1 with nothing
// on stdout and one known message line on stderr (in either language; with
// --format json a json object naming the message's key and field), 2 (usage)
// with nothing on stdout and something on stderr that a terminal shows as it
// is (the echoed arguments' non-printable bytes escaped).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_program.h"
#include "cli/printable_text.h"
#include "commands/messages.h"
#include "known_messages.h"

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& detail) {
    std::fprintf(stderr, "cli_arguments_fuzz: %s: \"%s\"\n", what.c_str(), detail.c_str());
    std::abort();
}

// Every line of the text shows on a terminal as it is.
bool ShowsAsItIs(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (quandrel::PrintableText(line) != line) return false;
    }
    return true;
}

// A message the program has: one of the known Russian texts, or the English
// of a message of the catalogue.
bool Known(const std::string& text) {
    if (quandrel::fuzz::KnownMessages().count(text) != 0) return true;
    for (int i = 0; i <= static_cast<int>(quandrel::MessageId::Overflow); ++i) {
        const auto id = static_cast<quandrel::MessageId>(i);
        if (text == quandrel::MessageText(id, quandrel::Language::English)) return true;
    }
    return false;
}

// The json object of a message: its key, the field it concerns and a known
// text, all of one message.
bool KnownMessageObject(const std::string& line) {
    const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
    if (!object.is_object() || !object.contains("error") || !object["error"].is_object())
        return false;
    const nlohmann::json& error = object["error"];
    if (!error.contains("id") || !error.contains("field") || !error.contains("message") ||
        !error["id"].is_string() || !error["message"].is_string() || !Known(error["message"]))
        return false;
    for (int i = 0; i <= static_cast<int>(quandrel::MessageId::Overflow); ++i) {
        const auto id = static_cast<quandrel::MessageId>(i);
        if (error["id"] != quandrel::MessageKey(id)) continue;
        const char* field = quandrel::MessageField(id);
        return field == nullptr ? error["field"].is_null() : error["field"] == field;
    }
    return false;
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
            if (message.empty() || message.back() != '\n') Fail("unknown message", message);
            const std::string line = message.substr(0, message.size() - 1);
            if (line.find('\n') != std::string::npos || !(Known(line) || KnownMessageObject(line)))
                Fail("unknown message", message);
            break;
        }
        case 2:
            if (!out.str().empty() || err.str().empty()) Fail("usage error without usage", detail);
            if (!ShowsAsItIs(err.str())) Fail("a usage error shows a non-printable byte", detail);
            break;
        default:
            Fail("unexpected exit status " + std::to_string(status), detail);
    }
    return 0;
}
