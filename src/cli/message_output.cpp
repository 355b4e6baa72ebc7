#include "cli/message_output.h"

#include <nlohmann/json.hpp>

namespace quandrel {

void WriteMessage(const CliRequest& request, const CliOutput& output, MessageId message) {
    const char* text = MessageText(message, output.language);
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
