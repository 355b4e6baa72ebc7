#include "cli/convert_command.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

#include "cli/exit_status.h"
#include "cli/message_output.h"
#include "commands/length_units.h"

namespace quandrel {

namespace {

struct LengthOption {
    const char* name;
    LengthUnit unit;
};
constexpr LengthOption LengthOptions[] = {
    {"--metres", LengthUnit::Metres},
    {"--feet", LengthUnit::Feet},
    {"--wavelengths", LengthUnit::Wavelengths},
};

// "f = 14.000 MHz;   lambda = 21.4142857 m" and "L = 0.2500000 lambda =
// 5.3535714 m = 17.5642107 ft", with the converter's digits.
void WriteConversionText(std::ostream& out, const LengthConversion& conversion,
                         char decimalSeparator) {
    const auto length = [decimalSeparator](double value) {
        return ConverterLengthText(value, decimalSeparator);
    };
    out << "f = " << ConverterFrequencyText(conversion.freqMhz, decimalSeparator)
        << " MHz;   lambda = " << length(conversion.wavelengthM) << " m\n";
    out << "L = " << length(conversion.length.wavelengths)
        << " lambda = " << length(conversion.length.metres)
        << " m = " << length(conversion.length.feet) << " ft\n";
}

void WriteConversionJson(std::ostream& out, const LengthConversion& conversion) {
    const nlohmann::ordered_json object = {
        {"command", "convert"},
        {"freq_mhz", conversion.freqMhz},
        {"wavelength_m", conversion.wavelengthM},
        {"metres", conversion.length.metres},
        {"feet", conversion.length.feet},
        {"wavelengths", conversion.length.wavelengths},
    };
    out << object.dump() << '\n';
}

int RunConvertCommand(const CliRequest& request, const CliOutput& output) {
    const LengthOption* given = nullptr;
    for (const LengthOption& option : LengthOptions) {
        if (std::find(request.given.begin(), request.given.end(), option.name) !=
            request.given.end()) {
            given = &option;
        }
    }
    if (given == nullptr) {
        output.err << "quandrel-cli: convert needs --metres, --feet or --wavelengths\n"
                   << CliUsageSummary();
        return ExitUsage;
    }
    const auto outcome = ConvertLength(request.texts.FreqField, request.convertedLength,
                                       given->unit, output.decimalSeparator);
    if (const MessageId* message = std::get_if<MessageId>(&outcome)) {
        WriteMessage(request, output, *message);
        return ExitMessage;
    }
    const LengthConversion& conversion = std::get<LengthConversion>(outcome);
    if (request.format == "json") {
        WriteConversionJson(output.out, conversion);
    } else {
        WriteConversionText(output.out, conversion, output.decimalSeparator);
    }
    return ExitSuccess;
}

}  // namespace

CliSubcommand ConvertSubcommand() {
    return {"convert",
            "a length in metres, feet and wavelengths at --freq (the wavelength is 299.8 m over "
            "the frequency in MHz)",
            {CliOptionGroup::Frequency, CliOptionGroup::Length, CliOptionGroup::Output},
            {"text", "json"},
            RunConvertCommand};
}

}  // namespace quandrel
