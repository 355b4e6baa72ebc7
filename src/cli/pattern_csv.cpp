#include "cli/pattern_csv.h"

#include <charconv>
#include <string>

namespace quandrel {

namespace {

std::string ShortestText(double value) {
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

}  // namespace

void WritePatternCsv(std::ostream& out, const PatternTable& gainsDbi, const PatternTable& radii) {
    out << "angle_deg,gain_dbi,radius\n";
    for (int degree = 0; degree < PatternPoints; ++degree) {
        out << degree << ',' << ShortestText(gainsDbi[degree]) << ',' << ShortestText(radii[degree])
            << '\n';
    }
}

}  // namespace quandrel
