#include "cli/message_output.h"

#include <nlohmann/json.hpp>

namespace quandrel {

void WriteMessage(const CliRequest& request, const CliOutput& output, MessageId message,
                  std::string_view first, std::string_view second) {
    const std::string text = MessageTextWith(message, output.language, first, second);
    if (request.format != "json") {
        output.err << text << '\n';
        return;
    }
    const char* field = MessageField(message);
    const nlohmann::ordered_json error = {
        {"id", MessageKey(message)},
        {"field", field == nullptr ? nlohmann::ordered_json() : nlohmann::ordered_json(field)},
        {"message", text},
    };
    output.err << nlohmann::ordered_json{{"command", request.command}, {"error", error}}.dump()
               << '\n';
}

}  // namespace quandrel
