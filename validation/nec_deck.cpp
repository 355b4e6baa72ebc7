#include "nec_deck.h"

#include <locale>
#include <sstream>

namespace quandrel {

namespace {

// The screen's wires are so short and thin that they change neither the
// currents nor the far field; their only effect is the perfect-ground current
// solution that the solver uses whenever a screen is present.
constexpr int ScreenRadials = 1;
constexpr double ScreenRadiusMetres = 1e-6;
constexpr double ScreenWireRadiusMetres = 1e-9;

// The solver measures theta from the zenith; our sweeps are in elevation.
void WritePatternCard(std::ostream& out, const ElevationSweep& sweep) {
    const double topElevation = sweep.firstDeg + sweep.stepDeg * (sweep.count - 1);
    // RP 0: normal far field; 1000: vertical, horizontal and total power gain.
    out << "RP 0 " << sweep.count << " 1 1000 " << 90.0 - topElevation << " 0 " << sweep.stepDeg
        << " 0\n";
}

void WriteGroundCard(std::ostream& out, const NecGround& ground) {
    if (ground.perfect) {
        out << "GN 1\n";
        return;
    }
    out << "GN 0 " << ScreenRadials << " 0 0 " << ground.eps << ' ' << ground.sigma << ' '
        << ScreenRadiusMetres << ' ' << ScreenWireRadiusMetres << '\n';
}

}  // namespace

double NecWavelengthMetres(double frequencyMHz) {
    return 299.8 / frequencyMHz;
}

std::string NecDeckText(const VerticalDeck& deck) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(15);
    out << "CM " << deck.title << "\n";
    out << "CE\n";
    // Geometry in wavelengths, scaled to metres by GS.
    out << "GW 1 " << deck.segments << " 0 0 0 0 0 " << deck.lengthWavelengths << ' '
        << deck.radiusWavelengths << '\n';
    out << "GS 0 0 " << NecWavelengthMetres(deck.frequencyMHz) << '\n';
    // GE 1: the wire's lower end is joined to its image in the ground.
    out << "GE 1\n";
    WriteGroundCard(out, deck.ground);
    // A 1 V source across the first segment, the one touching the ground.
    out << "EX 0 1 1 0 1 0\n";
    out << "FR 0 1 0 0 " << deck.frequencyMHz << " 0\n";
    for (const ElevationSweep& sweep : deck.sweeps) WritePatternCard(out, sweep);
    out << "EN\n";
    return out.str();
}

}  // namespace quandrel
