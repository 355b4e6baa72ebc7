#include "commands/pattern_csv.h"

#include "platform/number_text.h"

namespace quandrel {

void WritePatternCsv(std::ostream& out, const PatternTable& gainsDbi, const PatternTable& radii) {
    out << "angle_deg,gain_dbi,radius\n";
    for (int degree = 0; degree < PatternPoints && out; ++degree) {
        out << degree << ',' << RoundTripText(gainsDbi[degree]) << ','
            << RoundTripText(radii[degree]) << '\n';
    }
}

}  // namespace quandrel
