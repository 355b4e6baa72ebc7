// The vector field of the studies' fast path against the plain kernel, over
// both grounds, wires from far below a wavelength to the Length rule's 1000,
// heights to the Height rule's 10000, and elevations into the zones around the
// zenith and beyond it.
#include "model/field_lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <vector>

#include "model/field_kernel.h"
#include "platform/extended_pi.h"

namespace quandrel {
namespace {

struct Wire {
    bool ideal;
    double lengthWl;
    double heightWl;
};

// Short and long wires over both grounds, up to phases beyond the range the
// vector sine reduces exactly (the last, whose lanes take the scalar one).
const Wire Wires[] = {
    {true, 1e-6, 0},      {false, 1e-6, 0.3}, {false, 1e-3, 2},  {true, 0.05, 0.3},
    {false, 0.25, 0.3},   {true, 0.25, 0},    {false, 0.5, 1.1}, {true, 1, 25},
    {false, 1.3, 2.5},    {false, 10, 100},   {true, 1000, 0.5}, {false, 0.4162, 6710},
    {false, 1000, 10000}, {false, 1, 2e5},
};

// Every whole degree from one horizon over the zenith to the other, and
// elevations at and around the zenith's zones (|s - 1| <= 1e-7 within 0.026
// degrees of it).
std::vector<double> Elevations() {
    std::vector<double> theta;
    for (int degrees = 0; degrees <= 180; ++degrees) theta.push_back(DegreesToRadians(degrees));
    for (double degrees : {0.0001, 79.8, 80.5, 89.9, 89.97, 89.98, 89.99, 89.9999, 90.00001, 90.01,
                           90.03, 135.5, 179.99}) {
        theta.push_back(DegreesToRadians(degrees));
    }
    return theta;
}

// The largest difference from the plain field relative to the largest plain
// field of the pattern (what the power integrals and the pattern's maximum
// see), and relative to the field itself where it is within 60 dB of that
// largest (as the oracle judges a pattern's entries: below, a null is what
// remains of two nearly equal terms).
struct Differences {
    double ofLargest = 0;
    double ofOwn = 0;
};

void Measure(const std::vector<double>& fast, const std::vector<double>& plain,
             Differences& differences) {
    double largest = 0;
    for (double field : plain) largest = std::fmax(largest, std::fabs(field));
    for (std::size_t k = 0; k < plain.size(); ++k) {
        const double difference = std::fabs(fast[k] - plain[k]);
        differences.ofLargest = std::fmax(differences.ofLargest, difference / largest);
        if (std::fabs(plain[k]) >= 1e-3 * largest) {
            differences.ofOwn = std::fmax(differences.ofOwn, difference / std::fabs(plain[k]));
        }
    }
}

class FieldLanes : public testing::Test {
  protected:
    void SetUp() override {
        if (!fast::VectorFieldAvailable()) GTEST_SKIP() << "no vector field on this processor";
    }
};

TEST_F(FieldLanes, WithinTheBoundOfThePlainKernel) {
    constexpr double Eps = 13;
    constexpr double Sigma = 5e-3;
    constexpr double Frequency = 14;
    const std::vector<double> theta = Elevations();
    Differences atAngles;
    Differences ofColumns;
    for (const Wire& wire : Wires) {
        SCOPED_TRACE(testing::Message() << (wire.ideal ? "ideal" : "real") << " L=" << wire.lengthWl
                                        << " H=" << wire.heightWl);
        const double kL = 2 * Pi * wire.lengthWl;
        const double kH = 2 * Pi * wire.heightWl;
        const fast::Vibrator vibrator = fast::VibratorOf(wire.ideal, kL, kH, Eps, Sigma, Frequency);
        std::vector<double> plain;
        for (double t : theta) {
            plain.push_back(
                unchecked::FieldPatternOf(wire.ideal, t, kL, kH, Eps, Sigma, Frequency));
        }
        std::vector<double> fast(theta.size());
        fast::FieldsAtAngles(vibrator, theta.data(), theta.size(), fast.data());
        Measure(fast, plain, atAngles);

        fast::SampleColumns columns;
        columns.SetAngles(theta);
        columns.SetGround(wire.ideal, vibrator.eps, vibrator.epsIm);
        fast::FieldsOfColumns(vibrator, columns, fast.data());
        Measure(fast, plain, ofColumns);
        // Samples in the zones go through the plain kernel: its very bits.
        for (std::size_t k = 0; k < theta.size(); ++k) {
            if (!unchecked::AwayFromZones(std::sin(theta[k]))) {
                EXPECT_EQ(fast[k], plain[k]);
            }
        }
    }
    for (const auto& [what, differences] :
         {std::pair{"from the angles", atAngles}, {"from the columns", ofColumns}}) {
        std::cout << "vector field " << what << ": largest difference " << differences.ofLargest
                  << " of the pattern's largest field, " << differences.ofOwn
                  << " of the field within 60 dB of it\n";
        EXPECT_LE(differences.ofLargest, 1e-13) << what;
        EXPECT_LE(differences.ofOwn, 1e-13) << what;
    }
}

// A ground formed again for another permittivity, and back, gives the fields
// of that ground, not those of the last one formed.
TEST_F(FieldLanes, ColumnsFollowTheirGround) {
    const std::vector<double> theta = Elevations();
    fast::SampleColumns columns;
    columns.SetAngles(theta);
    const double kL = 2 * Pi * 0.25;
    const double kH = 2 * Pi * 0.3;
    for (double eps : {13.0, 4.0, 13.0}) {
        SCOPED_TRACE(eps);
        const fast::Vibrator vibrator = fast::VibratorOf(false, kL, kH, eps, 5e-3, 14);
        columns.SetGround(false, vibrator.eps, vibrator.epsIm);
        std::vector<double> fast(theta.size());
        fast::FieldsOfColumns(vibrator, columns, fast.data());
        std::vector<double> plain;
        for (double t : theta)
            plain.push_back(unchecked::FieldPatternOf(false, t, kL, kH, eps, 5e-3, 14));
        Differences differences;
        Measure(fast, plain, differences);
        EXPECT_LE(differences.ofLargest, 1e-13);
    }
}

}  // namespace
}  // namespace quandrel
