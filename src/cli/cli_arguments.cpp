#include "cli/cli_arguments.h"

#include <sstream>

namespace quandrel {

namespace {

const char* const UsageLine =
    "Usage: quandrel-cli COMMAND [OPTION TEXT]...\n"
    "Commands: gain | max-gain | efficiency | max-efficiency | pattern\n";

struct CommandName {
    const char* name;
    CliCommand command;
};

const CommandName CommandNames[] = {
    {"gain", CliCommand::Gain},
    {"max-gain", CliCommand::MaxGain},
    {"efficiency", CliCommand::Efficiency},
    {"max-efficiency", CliCommand::MaxEfficiency},
    {"pattern", CliCommand::Pattern},
};

// An option that sets the text of one field of the windows.
struct TextOption {
    const char* name;
    std::string& (*field)(CliRequest&);
    const char* meaning;
};

const TextOption TextOptions[] = {
    {"--length", [](CliRequest& r) -> std::string& { return r.texts.LField; },
     "vibrator length, wavelengths"},
    {"--height", [](CliRequest& r) -> std::string& { return r.texts.DField; },
     "height of its lower end, wavelengths"},
    {"--angle", [](CliRequest& r) -> std::string& { return r.texts.ThetaField; },
     "elevation angle, degrees"},
    {"--freq", [](CliRequest& r) -> std::string& { return r.texts.FreqField; }, "frequency, MHz"},
    {"--eps", [](CliRequest& r) -> std::string& { return r.texts.EPSField; },
     "relative permittivity of the ground"},
    {"--sigma", [](CliRequest& r) -> std::string& { return r.texts.SigmaField; },
     "conductivity of the ground, S/m"},
    {"--step", [](CliRequest& r) -> std::string& { return r.texts.Step0Field; },
     "first step of the length searches, wavelengths"},
    {"--accuracy", [](CliRequest& r) -> std::string& { return r.texts.AccuracyField; },
     "end width of the length searches, wavelengths"},
    {"--from", [](CliRequest& r) -> std::string& { return r.sector.Theta0Field; },
     "start of the efficiency sector, degrees"},
    {"--to", [](CliRequest& r) -> std::string& { return r.sector.Theta1Field; },
     "end of the efficiency sector, degrees"},
};

const TextOption* FindTextOption(const std::string& name) {
    for (const TextOption& option : TextOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

CliArguments UsageError(std::string error) {
    CliArguments parsed;
    parsed.kind = CliArguments::Kind::UsageError;
    parsed.error = std::move(error);
    return parsed;
}

CliArguments Help() {
    CliArguments parsed;
    parsed.kind = CliArguments::Kind::Help;
    return parsed;
}

}  // namespace

CliArguments ParseCliArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return UsageError("no command given");
    if (arguments.front() == "--help") return Help();

    CliArguments parsed;
    parsed.kind = CliArguments::Kind::Run;
    bool known = false;
    for (const CommandName& command : CommandNames) {
        if (arguments.front() == command.name) {
            parsed.request.command = command.command;
            known = true;
        }
    }
    if (!known) return UsageError("unknown command: " + arguments.front());

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") return Help();
        if (argument == "--ideal") {
            parsed.request.texts.IdealGNDCheckBox = true;
            continue;
        }
        const TextOption* option = FindTextOption(argument);
        if (option == nullptr) return UsageError("unknown option: " + argument);
        if (i + 1 == arguments.size()) return UsageError("missing text after " + argument);
        option->field(parsed.request) = arguments[++i];
    }
    return parsed;
}

std::string CliUsageSummary() {
    return std::string(UsageLine) + "Run 'quandrel-cli --help' for the options.\n";
}

std::string CliUsage() {
    std::ostringstream usage;
    usage << UsageLine << "Options, read like the windows' fields (defaults shown):\n";
    CliRequest defaults;
    for (const TextOption& option : TextOptions) {
        const std::string nameAndDefault = std::string(option.name) + " " + option.field(defaults);
        usage << "  " << nameAndDefault << std::string(18 - nameAndDefault.size(), ' ')
              << option.meaning << '\n';
    }
    usage << "  --ideal           ideal ground (the angle is taken as given)\n"
             "  --help            print this text\n"
             "pattern prints CSV: angle_deg,gain_dbi,radius for 0..180 degrees.\n";
    return usage.str();
}

}  // namespace quandrel
