#include "cli/request_sources.h"

#include "cli/exit_status.h"
#include "cli/printable_text.h"
#include "commands/ground_presets.h"

namespace quandrel {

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
    return std::nullopt;
}

}  // namespace quandrel
