#include "nec_listing.h"

#include <locale>
#include <sstream>
#include <string>

namespace quandrel {

namespace {

// A pattern row starts with theta, phi and the vertical, horizontal and total
// gains: five numbers. Header and blank lines do not.
std::optional<NecGainPoint> ParsePatternRow(const std::string& line) {
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    double theta = 0, phi = 0, vertical = 0, horizontal = 0, total = 0;
    if (!(in >> theta >> phi >> vertical >> horizontal >> total)) return std::nullopt;
    return NecGainPoint{90.0 - theta, total};
}

// "INPUT POWER   =  9.6640E-03 Watts"
std::optional<double> ParseInputPower(const std::string& line) {
    const std::string::size_type label = line.find("INPUT POWER");
    if (label == std::string::npos) return std::nullopt;
    const std::string::size_type equals = line.find('=', label);
    if (equals == std::string::npos) return std::nullopt;
    std::istringstream in(line.substr(equals + 1));
    in.imbue(std::locale::classic());
    double watts = 0;
    if (!(in >> watts)) return std::nullopt;
    return watts;
}

}  // namespace

NecListing ParseNecListing(std::istream& listing) {
    NecListing result;
    bool inPattern = false;
    bool rowsStarted = false;
    std::string line;
    while (std::getline(listing, line)) {
        if (line.find("RADIATION PATTERNS") != std::string::npos) {
            result.patterns.emplace_back();
            inPattern = true;
            rowsStarted = false;
            continue;
        }
        if (const std::optional<double> watts = ParseInputPower(line)) {
            result.inputPowerWatts = watts;
            continue;
        }
        if (!inPattern) continue;
        if (const std::optional<NecGainPoint> row = ParsePatternRow(line)) {
            result.patterns.back().push_back(*row);
            rowsStarted = true;
        } else if (rowsStarted) {
            // The first line that is no row after the rows ends the table.
            inPattern = false;
        }
    }
    return result;
}

}  // namespace quandrel
