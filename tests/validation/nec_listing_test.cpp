/*
 * Feeds listing text to ParseNecListing through a string stream, so no solver run or file on disk
 * is needed, and checks the result: an optional input power and one list of rows per pattern
 * table. One case reads a listing with results, the other a listing that holds only an error
 * message.
 */
#include "nec_listing.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quandrel {
namespace {

// Pieces of a real nec2c listing: the power budget and two pattern tables,
// separated by the solver's other output.
constexpr char Listing[] = R"(
                               ---------- POWER BUDGET ---------
                               INPUT POWER   =  9.6640E-03 Watts
                               RADIATED POWER=  9.6640E-03 Watts
                               EFFICIENCY    =  100.00 Percent


                             ---------- RADIATION PATTERNS -----------

 ---- ANGLES -----     ----- POWER GAINS -----       ---- POLARIZATION ----   ---- E(THETA) ----    ----- E(PHI) ------
  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE   MAGNITUDE    PHASE    MAGNITUDE     PHASE
 DEGREES   DEGREES        DB       DB       DB       RATIO   DEGREES            VOLTS/M   DEGREES     VOLTS/M   DEGREES
    0.00      0.00   -999.99  -999.99  -999.99      0.0000      0.00         0.0000E+00      0.00  0.0000E+00      0.00
    1.00      0.00    -32.16  -999.99   -32.16      0.0000      0.00 LINEAR  1.8766E-02     58.68  0.0000E+00      0.00
   90.00      0.00      5.17  -999.99     5.17      0.0000      0.00 LINEAR  1.3810E+00     58.42  0.0000E+00      0.00



  DATA CARD No:   5 RP   0   181     1  1000  7.00000E+01  0.00000E+00  1.11111E-01  0.00000E+00  0.00000E+00  0.00000E+00

                             ---------- RADIATION PATTERNS -----------

 ---- ANGLES -----     ----- POWER GAINS -----       ---- POLARIZATION ----   ---- E(THETA) ----    ----- E(PHI) ------
  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE   MAGNITUDE    PHASE    MAGNITUDE     PHASE
 DEGREES   DEGREES        DB       DB       DB       RATIO   DEGREES            VOLTS/M   DEGREES     VOLTS/M   DEGREES
   70.00      0.00     -0.58  -999.99    -0.58      0.0000      0.00 LINEAR  6.0000E-01     64.00  0.0000E+00      0.00
   70.11      0.00     -0.57  -999.99    -0.57      0.0000      0.00 LINEAR  6.0100E-01     64.00  0.0000E+00      0.00

  DATA CARD No:   6 EN   0     0     0     0  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00

  TOTAL RUN TIME: 0 msec
)";

TEST(NecListing, ReadsEveryPatternTableAndTheInputPower) {
    std::istringstream in(Listing);
    const NecListing listing = ParseNecListing(in);

    // Dereferencing an empty optional is undefined, so a missing power has to end the test here.
    ASSERT_TRUE(listing.inputPowerWatts.has_value());
    EXPECT_DOUBLE_EQ(*listing.inputPowerWatts, 9.6640e-3);

    // The sizes are asserted before any indexing. Two tables also means that the data card line
    // between them ends the first and adds no row to it.
    ASSERT_EQ(listing.patterns.size(), 2u);
    ASSERT_EQ(listing.patterns[0].size(), 3u);
    // The listing gives THETA from the zenith, while a row keeps the elevation above the horizon,
    // 90 - THETA: 0.00 becomes 90, 1.00 becomes 89 and 90.00 becomes 0. Rows stay in the listing's
    // order, so elevation falls along a table.
    EXPECT_DOUBLE_EQ(listing.patterns[0][0].elevationDeg, 90.0);
    // The listing prints -999.99 in this row's TOTAL column.
    EXPECT_DOUBLE_EQ(listing.patterns[0][0].totalGainDb, NecZeroGainDb);
    EXPECT_DOUBLE_EQ(listing.patterns[0][1].elevationDeg, 89.0);
    EXPECT_DOUBLE_EQ(listing.patterns[0][1].totalGainDb, -32.16);
    EXPECT_DOUBLE_EQ(listing.patterns[0][2].elevationDeg, 0.0);
    EXPECT_DOUBLE_EQ(listing.patterns[0][2].totalGainDb, 5.17);

    ASSERT_EQ(listing.patterns[1].size(), 2u);
    // 90 - 70.11 carries the rounding of 70.11 into the difference, hence a tolerance; the gain
    // below is read without arithmetic.
    EXPECT_NEAR(listing.patterns[1][1].elevationDeg, 19.89, 1e-12);
    EXPECT_DOUBLE_EQ(listing.patterns[1][1].totalGainDb, -0.57);
}

TEST(NecListing, AListingWithoutResultsHasNoTablesAndNoPower) {
    // A listing with only an error still parses to a normal result; the absent power stays an
    // empty optional, distinct from zero watts.
    std::istringstream in("  ERROR: FAULTY DATA CARD LABEL AFTER GEOMETRY SECTION\n");
    const NecListing listing = ParseNecListing(in);
    EXPECT_TRUE(listing.patterns.empty());
    EXPECT_FALSE(listing.inputPowerWatts.has_value());
}

}  // namespace
}  // namespace quandrel
