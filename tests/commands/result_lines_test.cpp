/*
 * Feeds plain numbers to the functions that word the results and compares whole strings, so
 * digits, padding, units and closing punctuation are all pinned. The decimal separator is an
 * argument of every call: a point throughout, until the last test repeats three kinds of text with
 * a comma.
 */
#include "commands/result_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quandrel {
namespace {

const double Pi = std::acos(-1.0);
// A total power whose resistance P * 15 / pi is one ohm.
const double OneOhm = Pi / 15;

// The text is 10 * log10(gain) with seven decimals. Gains from 1e-20 down to zero give -200, so
// the logarithm of zero never shows. Just above, 1.0000001e-20 is about 0.00000043 dB higher and
// rounds to -199.9999996.
TEST(ResultLines, GainTextAndItsFloor) {
    const struct {
        const char* name;
        double gain;
        const char* expected;
    } cases[] = {
        {"ten times", 10, "10.0000000"},
        {"unity", 1, "0.0000000"},
        {"below unity", 0.5, "-3.0103000"},
        {"zero", 0, "-200.0000000"},
        {"at the floor", 1e-20, "-200.0000000"},
        {"just above the floor", 1.0000001e-20, "-199.9999996"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GainText(row.gain, '.'), row.expected);
    }
}

// kL only picks the label: Zre where its sine is above a threshold between 5e-8 and 2e-7,
// otherwise Zrad. In doubles the sine of Pi is about 1e-16, not zero, so half and whole waves need
// that tolerance.
TEST(ResultLines, GainLineNamesTheCurrentItRefersTo) {
    const struct {
        const char* name;
        double kL;
        const char* expected;
    } cases[] = {
        {"quarter wave", Pi / 2, "Ga = 10.0000000 dBi;   Zre = 1.0000000 Ohm;"},
        {"half wave", Pi, "Ga = 10.0000000 dBi; Zrad = 1.0000000 Ohm;"},
        {"whole wave", 2 * Pi, "Ga = 10.0000000 dBi; Zrad = 1.0000000 Ohm;"},
        {"sine below the threshold", 5e-8, "Ga = 10.0000000 dBi; Zrad = 1.0000000 Ohm;"},
        {"sine above the threshold", 2e-7, "Ga = 10.0000000 dBi;   Zre = 1.0000000 Ohm;"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GainLine(10, row.kL, OneOhm, '.'), row.expected);
    }
}

TEST(ResultLines, ArcLevelLineEndings) {
    const struct {
        ArcLevelEnding ending;
        const char* expected;
    } cases[] = {
        {ArcLevelEnding::EfficiencyHint,
         "Outer arc level: 0.78 dBi. DblClick here for efficiency."},
        {ArcLevelEnding::Semicolon, "Outer arc level: 0.78 dBi;"},
        {ArcLevelEnding::Plain, "Outer arc level: 0.78 dBi"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expected);
        // The level is already in dBi: 0.7779 is only rounded to two decimals.
        EXPECT_EQ(ArcLevelLine(0.7779, row.ending, '.'), row.expected);
    }
}

TEST(ResultLines, SearchLines) {
    // The midpoint of a move from 0.2 to 0.3 wavelengths, in radians.
    EXPECT_EQ(SearchLengthText(0.4 * Pi, 0.6 * Pi, '.'), "0.2500000");
    // The length arrives as finished text and appears unchanged; only the gain is converted.
    EXPECT_EQ(OptimumLine("0.4960512", 1, '.'), "Lopt = 0.4960512 lambda;   Ga = 0.0000000 dBi");
    EXPECT_EQ(OptimumLine("0.4960512", 0, '.'), "Lopt = 0.4960512 lambda;   Ga = -200.0000000 dBi");
}

TEST(ResultLines, EfficiencyLine) {
    const struct {
        const char* name;
        double theta0;
        double theta1;
        double efficiency;
        const char* expected;
    } cases[] = {
        {"initial sector, real ground", 0, 20, 0.1357964, "Efficiency ( 0 - 20 ) = 14 %"},
        {"initial sector, ideal ground", 0, 20, 0.8378740, "Efficiency ( 0 - 20 ) = 84 %"},
        {"fractional angles in whole degrees", 10.4, 89.6, 0.0123, "Efficiency ( 10 - 90 ) = 1 %"},
        {"the whole half-space", 0, 90, 1, "Efficiency ( 0 - 90 ) = 100 %"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The efficiency goes in as a fraction and comes out as a whole percentage, 0.1357964 as
        // 14; angles round to the nearest degree, 89.6 to 90.
        EXPECT_EQ(EfficiencyLine(row.theta0, row.theta1, row.efficiency, '.'), row.expected);
    }
}

TEST(ResultLines, WrittenWithTheCallersSeparator) {
    EXPECT_EQ(GainLine(10, Pi / 2, OneOhm, ','), "Ga = 10,0000000 dBi;   Zre = 1,0000000 Ohm;");
    EXPECT_EQ(ArcLevelLine(0.7779, ArcLevelEnding::Plain, ','), "Outer arc level: 0,78 dBi");
    EXPECT_EQ(SearchLengthText(0.4 * Pi, 0.6 * Pi, ','), "0,2500000");
}

}  // namespace
}  // namespace quandrel
