#include "cli/request_sources.h"

#include <algorithm>

#include "cli/exit_status.h"
#include "cli/message_output.h"
#include "cli/printable_text.h"
#include "commands/ground_presets.h"
#include "commands/length_units.h"

namespace quandrel {

namespace {

bool Given(const CliRequest& request, const std::string& option) {
    return std::find(request.given.begin(), request.given.end(), option) != request.given.end();
}

// The fields whose options were given.
std::vector<InputRule> FieldsGiven(const CliRequest& request) {
    std::vector<InputRule> given;
    for (const InputField& field : InputFields()) {
        if (Given(request, std::string("--") + field.name)) given.push_back(field.rule);
    }
    return given;
}

}  // namespace

std::optional<int> ApplyRequestSources(CliRequest& request, const CliOutput& output) {
    if (!request.ground.empty()) {
        const GroundPreset* preset = GroundPresetNamed(request.ground);
        if (preset == nullptr) {
            output.err << "quandrel-cli: "
                       << PrintableText("--ground: unknown ground '" + request.ground +
                                        "' (one of " + GroundPresetNames() + ")")
                       << '\n'
                       << CliUsageSummary();
            return ExitUsage;
        }
        SetGroundTexts(request.texts, *preset, output.decimalSeparator);
    }
    if (Given(request, "--units")) {
        const std::optional<MessageId> refused =
            TypedLengthsInWavelengths(request.texts, FieldsGiven(request),
                                      *LengthUnitNamed(request.units), output.decimalSeparator);
        if (refused) {
            WriteMessage(request, output, *refused);
            return ExitMessage;
        }
    }
    return std::nullopt;
}

}  // namespace quandrel
