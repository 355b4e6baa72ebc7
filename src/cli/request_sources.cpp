#include "cli/request_sources.h"

#include <algorithm>

#include "cli/exit_status.h"
#include "cli/message_output.h"
#include "cli/printable_text.h"
#include "commands/design_file.h"
#include "commands/ground_presets.h"
#include "commands/length_units.h"
#include "platform/number_text.h"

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

// The design's texts where no option gives them.
std::optional<int> ApplyDesign(CliRequest& request, const CliOutput& output) {
    const auto outcome = ReadDesignFile(request.design);
    if (const DesignRefusal* refusal = std::get_if<DesignRefusal>(&outcome)) {
        WriteMessage(request, output, refusal->message, PrintableText(request.design),
                     refusal->detail);
        return ExitMessage;
    }
    Design design = std::get<Design>(outcome);
    const char separator = output.decimalSeparator;
    design.fields.erase(
        std::remove_if(design.fields.begin(), design.fields.end(),
                       [&request](const auto& field) {
                           return Given(request, std::string("--") + FieldOf(field.first).name);
                       }),
        design.fields.end());
    if (Given(request, "--ideal")) design.ideal.reset();
    ApplyDesignTexts(design, request.texts, separator);
    if (design.sector) {
        if (!Given(request, "--from"))
            request.sector.Theta0Field = SwapFullStopWith(design.sector->theta0Text, separator);
        if (!Given(request, "--to"))
            request.sector.Theta1Field = SwapFullStopWith(design.sector->theta1Text, separator);
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ApplyRequestSources(CliRequest& request, const CliOutput& output) {
    // A name no ground has is a usage error, said before any file is read.
    const GroundPreset* ground = nullptr;
    if (!request.ground.empty()) {
        ground = GroundPresetNamed(request.ground);
        if (ground == nullptr) {
            output.err << "quandrel-cli: "
                       << PrintableText("--ground: unknown ground '" + request.ground +
                                        "' (one of " + GroundPresetNames() + ")")
                       << '\n'
                       << CliUsageSummary();
            return ExitUsage;
        }
    }
    if (Given(request, "--design")) {
        if (const std::optional<int> failed = ApplyDesign(request, output)) return failed;
    }
    if (ground != nullptr) SetGroundTexts(request.texts, *ground, output.decimalSeparator);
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
