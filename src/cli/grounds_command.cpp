#include "cli/grounds_command.h"

#include <iomanip>
#include <nlohmann/json.hpp>

#include "cli/exit_status.h"
#include "commands/ground_presets.h"
#include "platform/number_text.h"

namespace quandrel {

namespace {

// The source, with the frequencies it gives its figures for where it names them.
std::string SourceText(const GroundPreset& preset, char decimalSeparator) {
    if (preset.toMhz == 0) return preset.source;
    return std::string(preset.source) + " (" + FormatGeneral(preset.fromMhz, decimalSeparator) +
           " to " + FormatGeneral(preset.toMhz, decimalSeparator) + " MHz)";
}

// One line a preset, in columns; the figures as --eps and --sigma would take them.
void WriteGroundsText(std::ostream& out, char decimalSeparator) {
    const auto row = [&out](const std::string& name, const std::string& eps,
                            const std::string& sigma, const std::string& source) {
        out << std::left << std::setw(19) << name << std::setw(5) << eps << std::setw(15) << sigma
            << source << '\n';
    };
    row("name", "eps", "sigma_s_per_m", "source");
    for (const GroundPreset& preset : GroundPresets()) {
        row(preset.name, SwapFullStopWith(preset.epsText, decimalSeparator),
            SwapFullStopWith(preset.sigmaText, decimalSeparator),
            SourceText(preset, decimalSeparator));
    }
}

void WriteGroundsJson(std::ostream& out) {
    nlohmann::ordered_json grounds = nlohmann::ordered_json::array();
    for (const GroundPreset& preset : GroundPresets()) {
        grounds.push_back({{"name", preset.name},
                           {"eps", preset.Eps()},
                           {"sigma_s_per_m", preset.SigmaSPerM()},
                           {"source", preset.source}});
    }
    const nlohmann::ordered_json object = {{"command", "grounds"}, {"grounds", grounds}};
    out << object.dump() << '\n';
}

int RunGroundsCommand(const CliRequest& request, const CliOutput& output) {
    if (request.format == "json") {
        WriteGroundsJson(output.out);
    } else {
        WriteGroundsText(output.out, output.decimalSeparator);
    }
    return ExitSuccess;
}

}  // namespace

CliSubcommand GroundsSubcommand() {
    return {"grounds",
            "the standard grounds --ground takes: their EPS, Sigma and where these come from",
            {CliOptionGroup::Output},
            {"text", "json"},
            RunGroundsCommand};
}

}  // namespace quandrel
