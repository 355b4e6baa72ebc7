#pragma once

#include <istream>
#include <optional>
#include <vector>

namespace quandrel {

// One row of a far-field table of the reference solver's listing.
struct NecGainPoint {
    double elevationDeg;  // 90 degrees minus the listing's theta
    double totalGainDb;   // -999.99 where the field is zero
};

struct NecListing {
    // One table per pattern card, rows in the listing's order (theta ascending).
    std::vector<std::vector<NecGainPoint>> patterns;
    std::optional<double> inputPowerWatts;
};

// Reads the far-field tables and the input power from a listing.
NecListing ParseNecListing(std::istream& listing);

// The listing's value for a zero field.
constexpr double NecZeroGainDb = -999.99;

}  // namespace quandrel
