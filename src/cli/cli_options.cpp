#include "cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "cli/study_arguments.h"
#include "commands/ground_presets.h"
#include "commands/input_rules.h"
#include "commands/language.h"
#include "commands/length_units.h"
#include "studies/study_grid.h"

namespace quandrel {

namespace {

// Where each option's value goes: a field of the main window, a field of the
// efficiency window, or a part of the request of its own.
template <auto member>
auto& MainWindowField(CliRequest& request) {
    return request.texts.*member;
}

template <auto member>
auto& SectorField(CliRequest& request) {
    return request.sector.*member;
}

template <auto member>
auto& RequestPart(CliRequest& request) {
    return request.*member;
}

std::vector<std::string> Formats(const CliSubcommand& subcommand) {
    return subcommand.formats;
}

// The languages' codes, Russian first: the default.
std::vector<std::string> LanguageCodes(const CliSubcommand&) {
    std::vector<std::string> codes;
    for (Language language : AllLanguages()) codes.push_back(LanguageCode(language));
    return codes;
}

// A --vary text begins with the input's name and "=".
std::vector<std::string> VaryStarts(const CliSubcommand&) {
    std::vector<std::string> starts;
    for (StudyInput input : AllStudyInputs())
        starts.push_back(StudyInputName(input) + std::string("="));
    return starts;
}

std::vector<std::string> GroundNames(const CliSubcommand&) {
    std::vector<std::string> names;
    for (const GroundPreset& preset : GroundPresets()) names.emplace_back(preset.name);
    return names;
}

std::vector<std::string> UnitNames(const CliSubcommand&) {
    return {LengthUnitName(LengthUnit::Wavelengths), LengthUnitName(LengthUnit::Metres),
            LengthUnitName(LengthUnit::Feet)};
}

const char* const FieldsSection = "Fields (read like the main window's, defaults shown)";
const char* const SectorSection = "Efficiency sector (degrees, defaults shown)";
const char* const StudySection = "Study";
const char* const LengthSection = "Length (one of them)";
const char* const GeneralSection = "Options";

std::vector<CliOption> OptionTable() {
    using Group = CliOptionGroup;
    std::vector<CliOption> options = {
        {"--vary", Group::Grid, StudySection,
         "COUNT evenly spaced values of NAME from FROM to TO; once, or twice for a map (the first "
         "varies slowest). NAME: " +
             StudyInputNames() +
             "; ground (every standard ground) or ground=NAME,NAME (those) for the ground",
         RequestPart<&CliRequest::vary>, /*values=*/VaryStarts, /*onlyThese=*/false,
         /*textName=*/"NAME=FROM:TO:COUNT", /*required=*/true},
        {"--fast", Group::Grid, StudySection,
         "vectorised evaluation, figures within 1e-13 relative of the plain ones; rows then need "
         "not equal the json exactly",
         RequestPart<&CliRequest::fast>},
        {"--jobs", Group::Grid, StudySection,
         "the threads the points are computed on, " + StudyJobsInWords() +
             "; by default one per CPU the process may run on (its affinity mask, as taskset "
             "or a container sets it)",
         RequestPart<&CliRequest::jobs>, /*values=*/nullptr, /*onlyThese=*/false,
         /*textName=*/"N"},
    };
    // The main window's fields, from the table of inputs; step and accuracy
    // are read by the length searches alone.
    for (const InputField& field : InputFields()) {
        const bool searchesOnly =
            std::find(GainCalculationRules.begin(), GainCalculationRules.end(), field.rule) ==
            GainCalculationRules.end();
        const Group group = field.rule == InputRule::Frequency ? Group::Frequency
                            : searchesOnly                     ? Group::Search
                                                               : Group::Antenna;
        options.push_back(
            {std::string("--") + field.name, group, FieldsSection, field.help, field.text});
    }
    const std::vector<CliOption> others = {
        {"--ideal", Group::Antenna, FieldsSection, "ideal ground (the angle is taken as given)",
         MainWindowField<&MainWindowTexts::IdealGNDCheckBox>},
        {"--design", Group::Antenna, FieldsSection,
         "the fields' texts, the box and the sector from a design file (.quandrel); the options "
         "given beside it override them",
         RequestPart<&CliRequest::design>, /*values=*/nullptr, /*onlyThese=*/false,
         /*textName=*/"FILE"},
        {"--ground", Group::Antenna, FieldsSection,
         "EPS and Sigma of a standard ground, by its name (quandrel-cli grounds lists them)",
         RequestPart<&CliRequest::ground>, /*values=*/GroundNames, /*onlyThese=*/false,
         /*textName=*/"NAME", /*required=*/false, /*excludes=*/{"--eps", "--sigma"}},
        {"--units", Group::Units, FieldsSection,
         "the unit of --length, --height, --step and --accuracy where given: wavelengths, metres "
         "or feet at --freq",
         RequestPart<&CliRequest::units>, /*values=*/UnitNames, /*onlyThese=*/true},
        {"--metres", Group::Length, LengthSection, "the length in metres",
         RequestPart<&CliRequest::convertedLength>, /*values=*/nullptr, /*onlyThese=*/false,
         /*textName=*/"X", /*required=*/false, /*excludes=*/{"--feet", "--wavelengths"}},
        {"--feet", Group::Length, LengthSection, "the length in feet",
         RequestPart<&CliRequest::convertedLength>, /*values=*/nullptr, /*onlyThese=*/false,
         /*textName=*/"X", /*required=*/false, /*excludes=*/{"--wavelengths"}},
        {"--wavelengths", Group::Length, LengthSection, "the length in wavelengths",
         RequestPart<&CliRequest::convertedLength>, /*values=*/nullptr, /*onlyThese=*/false,
         /*textName=*/"X"},
        {"--from", Group::Sector, SectorSection, "start of the sector",
         SectorField<&SectorTexts::Theta0Field>},
        {"--to", Group::Sector, SectorSection, "end of the sector",
         SectorField<&SectorTexts::Theta1Field>},
        {"--format", Group::Output, GeneralSection, "how the outcome is written",
         RequestPart<&CliRequest::format>, /*values=*/Formats, /*onlyThese=*/true},
        {"--lang", Group::Output, GeneralSection,
         "the language of the messages, else QUANDREL_LANG's", RequestPart<&CliRequest::lang>,
         /*values=*/LanguageCodes, /*onlyThese=*/true},
    };
    options.insert(options.end(), others.begin(), others.end());
    return options;
}

// "text|json" for the help, "text or json" for a usage error.
std::string Joined(const std::vector<std::string>& values, const char* between, const char* last) {
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        joined += (i == 0 ? "" : i + 1 == values.size() ? last : between) + values[i];
    }
    return joined;
}

// CLI11 puts the option's name and a colon before what the check says; the
// usage error reads "--format is text or json, not xml".
CLI::Validator OneOf(const std::vector<std::string>& values) {
    const std::string inWords = Joined(values, ", ", " or ");
    return CLI::Validator(
        [values, inWords](const std::string& value) {
            if (std::find(values.begin(), values.end(), value) != values.end())
                return std::string();
            return "is " + inWords + ", not " + (value.empty() ? "empty" : value);
        },
        "");
}

CLI::Option* AddOption(CLI::App& command, const CliOption& option, const CliSubcommand& subcommand,
                       CliRequest& request) {
    CLI::Option* added = nullptr;
    std::string meaning = option.meaning;
    if (const auto* field = std::get_if<CliField>(&option.target)) {
        std::string& bound = request.texts.**field;
        added = command.add_option(option.name, bound);
        added->option_text(bound);
    } else if (const auto* text = std::get_if<CliText>(&option.target)) {
        std::string& bound = (*text)(request);
        added = command.add_option(option.name, bound);
        // A text is read verbatim (so "--step -1E-1" works), shown with the
        // text it defaults to unless it has a name of its own.
        if (option.textName == nullptr) added->option_text(bound);
    } else if (const auto* box = std::get_if<CliBox>(&option.target)) {
        added = command.add_flag(option.name, (*box)(request));
    } else {
        added = command.add_option(option.name, std::get<CliTexts>(option.target)(request));
        added->allow_extra_args(false);
    }
    if (option.values != nullptr && option.onlyThese) {
        const std::vector<std::string> values = option.values(subcommand);
        added->check(OneOf(values))->option_text(Joined(values, "|", "|"));
        meaning += "; " + values.front() + " unless given";
    }
    if (!std::holds_alternative<CliTexts>(option.target)) {
        added->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    }
    if (option.textName != nullptr) added->type_name(option.textName);
    if (option.required) added->required();
    added->description(meaning)->group(option.section);
    return added;
}

// Whether an argument may be the help flag, -h or --help, of the program
// or of the command (CLI11 also reads "-h" with more letters after it and
// "--help=TEXT").
bool MayAskForHelp(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
        return argument.rfind("-h", 0) == 0 || argument.rfind("--help", 0) == 0;
    });
}

// Whether an argument is the option, alone or with its text after "=".
bool Named(const CliOption& option, const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
        return argument.rfind(option.name, 0) == 0 &&
               (argument.size() == option.name.size() || argument[option.name.size()] == '=');
    });
}

}  // namespace

const std::vector<CliOption>& CliOptions() {
    static const std::vector<CliOption> options = OptionTable();
    return options;
}

std::vector<const CliOption*> CliOptionsOf(const CliSubcommand& subcommand) {
    std::vector<const CliOption*> taken;
    for (const CliOption& option : CliOptions()) {
        if (subcommand.Reads(option.group)) taken.push_back(&option);
    }
    return taken;
}

const CliOption* CliOptionNamed(const std::string& name) {
    const std::vector<CliOption>& options = CliOptions();
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const CliOption& option) { return name == option.name; });
    return found == options.end() ? nullptr : &*found;
}

bool TakesText(const CliOption& option) {
    return !std::holds_alternative<CliBox>(option.target);
}

std::vector<RegisteredOption> AddSubcommandOptions(CLI::App& command,
                                                   const CliSubcommand& subcommand,
                                                   const std::vector<std::string>& arguments,
                                                   CliRequest& request) {
    const bool all = MayAskForHelp(arguments);
    std::vector<RegisteredOption> registered;
    for (const CliOption* option : CliOptionsOf(subcommand)) {
        if (all || option->required || Named(*option, arguments)) {
            registered.push_back({option, AddOption(command, *option, subcommand, request)});
        }
    }
    return registered;
}

std::vector<std::string> GivenOptions(const std::vector<RegisteredOption>& registered) {
    std::vector<std::string> given;
    for (const RegisteredOption& option : registered) {
        if (option.parsed->count() > 0) given.push_back(option.option->name);
    }
    return given;
}

}  // namespace quandrel
