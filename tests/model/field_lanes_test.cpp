// The vector field of the studies' fast path against the plain kernel, over
// both grounds, wires from far below a wavelength to the Length rule's 1000,
// heights to the Height rule's 10000, and elevations into the zones around the
// zenith and beyond it. The tests run in whichever dispatch the processor
// gives, and ctest runs them again with QUANDREL_VECTOR_FIELD=off (the double
// instantiation).
#include "model/field_lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <vector>

#include "model/field_kernel.h"
#include "model/field_lanes_steps.h"
#include "model/field_lanes_vector.h"
#include "model/lane_functions.h"
#include "platform/extended_pi.h"

// Lanes whose elementary functions (sine, cosine, arctangent) are the C
// library's, lane by lane: the one thing the lanes choose for themselves
// (model/lane_functions.h) chosen as a double chooses it. Everything else is
// the lanes' own, so the vector field's steps instantiated for these lanes
// must give the plain kernel's very bits: were any formula of the lanes
// another than the double one's, they would not.
namespace quandrel::library_sines {

struct Lanes : lanes::Lanes {
    using lanes::Lanes::Lanes;
    Lanes() = default;
    Lanes(lanes::Lanes lanes) : lanes::Lanes(lanes) {}  // NOLINT: the lanes' results
};

void SinCos(Lanes x, Lanes& sine, Lanes& cosine) {
    lanes::LibrarySinCos(x, sine, cosine);
}
Lanes Sin(Lanes x) {
    Lanes sine;
    Lanes cosine;
    SinCos(x, sine, cosine);
    return sine;
}
Lanes Cos(Lanes x) {
    Lanes sine;
    Lanes cosine;
    SinCos(x, sine, cosine);
    return cosine;
}
Lanes Atan(Lanes x) {
    for (std::size_t i = 0; i < lanes::LaneCount; ++i) x.v[i] = std::atan(x.v[i]);
    return x;
}

#define QUANDREL_TEST_LANES_ENTRY [[gnu::flatten]] QUANDREL_LANES_TARGET

QUANDREL_TEST_LANES_ENTRY void FieldsAtAngles(const fast::Vibrator& vibrator, const double* theta,
                                              std::size_t count, double* fields) {
    fast::steps::FieldsAtAngles<Lanes>(vibrator, theta, count, fields);
}

QUANDREL_TEST_LANES_ENTRY void FieldsOfColumns(const fast::Vibrator& vibrator,
                                               const fast::AngleColumns& angles,
                                               unchecked::Zones zones, double* fields) {
    fast::GroundColumns ground;
    if (!vibrator.ideal) {
        fast::steps::SetGround<Lanes>(angles, vibrator.eps, vibrator.epsIm, ground);
    }
    fast::steps::FieldsOfColumns<Lanes>(vibrator, angles, ground, zones, fields);
}

}  // namespace quandrel::library_sines

namespace quandrel::unchecked {

template <>
inline constexpr std::size_t LaneCountOf<library_sines::Lanes> = lanes::LaneCount;

template <>
inline library_sines::Lanes Load<library_sines::Lanes>(const double* p, std::size_t count) {
    return lanes::LoadLanes(p, count);
}

}  // namespace quandrel::unchecked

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

// The fields of `wire` at every elevation: from the angles, and from columns
// of the angles' terms and the ground's factors.
struct VectorFields {
    std::vector<double> atAngles;
    std::vector<double> ofColumns;
};

VectorFields FieldsOf(const fast::Vibrator& vibrator, const std::vector<double>& theta) {
    VectorFields fields{std::vector<double>(theta.size()), std::vector<double>(theta.size())};
    fast::FieldsAtAngles(vibrator, theta.data(), theta.size(), fields.atAngles.data());
    fast::AngleColumns angles;
    angles.Set(theta);
    fast::GroundColumns ground;
    if (!vibrator.ideal) ground.Set(angles, vibrator.eps, vibrator.epsIm);
    fast::FieldsOfColumns(vibrator, angles, ground, unchecked::Zones::SpecialForms,
                          fields.ofColumns.data());
    return fields;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(FieldLanes, WithinTheBoundOfThePlainKernel) {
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
        const VectorFields fast = FieldsOf(vibrator, theta);
        Measure(fast.atAngles, plain, atAngles);
        Measure(fast.ofColumns, plain, ofColumns);
        // The double instantiation is the plain kernel: its very bits.
        if (!fast::VectorFieldAvailable()) {
            for (std::size_t k = 0; k < theta.size(); ++k) {
                EXPECT_TRUE(SameBits(fast.atAngles[k], plain[k])) << theta[k];
                EXPECT_TRUE(SameBits(fast.ofColumns[k], plain[k])) << theta[k];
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

// The plain kernel's field at theta, with the zones' values `zones` says.
double PlainField(const fast::Vibrator& vibrator, double theta, unchecked::Zones zones) {
    const unchecked::AngleTerms angle = unchecked::AngleTermsAt(theta);
    return unchecked::FieldKernel(
        vibrator.ideal, angle,
        unchecked::GroundFactorsAt(vibrator.ideal, angle, vibrator.eps, vibrator.epsIm),
        vibrator.kL, vibrator.kH, vibrator.length, zones);
}

// The lanes with the C library's sines give the plain kernel's bits at every
// wire and elevation, over three grounds, with either values in the zones.
TEST(FieldLanes, AreThePlainKernelButForTheirSines) {
    if (!fast::VectorFieldAvailable()) GTEST_SKIP() << "the lanes do not run here";
    const std::vector<double> theta = Elevations();
    const struct {
        double eps, sigma, f;
    } grounds[] = {{13, 5e-3, 14}, {80, 5, 1.8}, {1.0001, 0, 30}};
    for (const Wire& wire : Wires) {
        for (const auto& g : grounds) {
            SCOPED_TRACE(testing::Message()
                         << (wire.ideal ? "ideal" : "real") << " L=" << wire.lengthWl
                         << " H=" << wire.heightWl << " eps=" << g.eps);
            const double kL = 2 * Pi * wire.lengthWl;
            const double kH = 2 * Pi * wire.heightWl;
            const fast::Vibrator vibrator =
                fast::VibratorOf(wire.ideal, kL, kH, g.eps, g.sigma, g.f);
            std::vector<double> atAngles(theta.size());
            library_sines::FieldsAtAngles(vibrator, theta.data(), theta.size(), atAngles.data());
            fast::AngleColumns angles;
            angles.Set(theta);
            for (const unchecked::Zones zones :
                 {unchecked::Zones::SpecialForms, unchecked::Zones::ExactIntegrals}) {
                std::vector<double> ofColumns(theta.size());
                library_sines::FieldsOfColumns(vibrator, angles, zones, ofColumns.data());
                for (std::size_t k = 0; k < theta.size(); ++k) {
                    EXPECT_TRUE(SameBits(ofColumns[k], PlainField(vibrator, theta[k], zones)))
                        << theta[k];
                }
            }
            for (std::size_t k = 0; k < theta.size(); ++k) {
                const double plain =
                    unchecked::FieldPatternOf(wire.ideal, theta[k], kL, kH, g.eps, g.sigma, g.f);
                EXPECT_TRUE(SameBits(atAngles[k], plain)) << theta[k];
            }
        }
    }
}

// Every instruction set the lanes are compiled for and the processor runs
// gives the first set's very bits: the ground's factors, the fields from the
// columns with either values in the zones, and the fields from the angles.
TEST(FieldLanes, EveryInstructionSetGivesTheSameBits) {
    const std::vector<fast::vector::Entries>& sets = fast::vector::CompiledEntries();
    const fast::vector::Entries& first = sets.front();
    if (!first.runs()) GTEST_SKIP() << "the lanes do not run here";
    const std::vector<double> theta = Elevations();
    fast::AngleColumns angles;
    angles.Set(theta);
    const auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0;
    };
    int compared = 0;
    for (const fast::vector::Entries& set : sets) {
        if (&set == &first || !set.runs()) continue;
        ++compared;
        for (const Wire& wire : Wires) {
            SCOPED_TRACE(testing::Message() << set.name << (wire.ideal ? " ideal" : " real")
                                            << " L=" << wire.lengthWl << " H=" << wire.heightWl);
            const fast::Vibrator vibrator = fast::VibratorOf(wire.ideal, 2 * Pi * wire.lengthWl,
                                                             2 * Pi * wire.heightWl, 13, 5e-3, 14);
            fast::GroundColumns grounds[2];
            first.setGround(angles, vibrator.eps, vibrator.epsIm, grounds[0]);
            set.setGround(angles, vibrator.eps, vibrator.epsIm, grounds[1]);
            for (int column = 0; column < fast::GroundColumns::ColumnCount; ++column) {
                const auto c = static_cast<fast::GroundColumns::Column>(column);
                EXPECT_EQ(std::memcmp(grounds[0].Data(c), grounds[1].Data(c),
                                      theta.size() * sizeof(double)),
                          0);
            }
            for (const unchecked::Zones zones :
                 {unchecked::Zones::SpecialForms, unchecked::Zones::ExactIntegrals}) {
                std::vector<double> fields[2] = {std::vector<double>(theta.size()),
                                                 std::vector<double>(theta.size())};
                first.fieldsOfColumns(vibrator, angles, grounds[0], zones, fields[0].data());
                set.fieldsOfColumns(vibrator, angles, grounds[0], zones, fields[1].data());
                EXPECT_TRUE(same(fields[0], fields[1]));
            }
            std::vector<double> atAngles[2] = {std::vector<double>(theta.size()),
                                               std::vector<double>(theta.size())};
            first.fieldsAtAngles(vibrator, theta.data(), theta.size(), atAngles[0].data());
            set.fieldsAtAngles(vibrator, theta.data(), theta.size(), atAngles[1].data());
            EXPECT_TRUE(same(atAngles[0], atAngles[1]));
        }
    }
    if (compared == 0) std::cout << "only " << first.name << " runs here: nothing to compare\n";
}

// The lanes' arctangent within two units in the last place of the exact one
// (extended precision's), over the whole range of doubles, at the ends of its
// reductions and at zero of either sign.
QUANDREL_TEST_LANES_ENTRY void LaneArctangents(const double* x, double* atan) {
    lanes::Store(atan, lanes::Atan(lanes::LoadLanes(x, lanes::LaneCount)), lanes::LaneCount);
}

TEST(FieldLanes, ArctangentWithinTwoUnitsInTheLastPlace) {
    if (!fast::VectorFieldAvailable()) GTEST_SKIP() << "the lanes do not run here";
    std::vector<double> x = {0.0,
                             -0.0,
                             1,
                             -1,
                             0.41421356237309503,
                             std::nextafter(0.41421356237309503, 1.0),
                             2.4142135623730949,
                             std::nextafter(2.4142135623730949, 3.0),
                             1e-300,
                             -1e300,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        x.push_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                               std::uniform_int_distribution<int>(-60, 60)(random)));
    }
    while (x.size() % lanes::LaneCount != 0) x.push_back(0.5);
    std::vector<double> atan(x.size());
    for (std::size_t k = 0; k < x.size(); k += lanes::LaneCount) {
        LaneArctangents(&x[k], &atan[k]);
    }
    for (std::size_t k = 0; k < x.size(); ++k) {
        const long double exact = std::atan(static_cast<long double>(x[k]));
        if (exact == 0) {
            EXPECT_TRUE(SameBits(atan[k], x[k])) << x[k];
            continue;
        }
        const double unit = std::ldexp(1.0, std::ilogb(static_cast<double>(exact)) - 52);
        if (std::fabs(atan[k] - exact) > 2 * unit)
            ADD_FAILURE() << "atan " << x[k] << ": " << atan[k];
    }
}

// The lanes' sine and cosine within one unit in the last place of the exact
// ones (extended precision's) over the arguments the reduction takes, at zero
// of either sign, at the ends of the quarter turns and at small angles; beyond
// the reduction's range and for what is not a number, the C library's own.
QUANDREL_TEST_LANES_ENTRY void LaneSines(const double* x, double* sine, double* cosine) {
    lanes::Lanes s;
    lanes::Lanes c;
    lanes::SinCos(lanes::LoadLanes(x, lanes::LaneCount), s, c);
    lanes::Store(sine, s, lanes::LaneCount);
    lanes::Store(cosine, c, lanes::LaneCount);
}

TEST(FieldLanes, SineAndCosineWithinOneUnitInTheLastPlace) {
    if (!fast::VectorFieldAvailable()) GTEST_SKIP() << "the lanes do not run here";
    std::vector<double> x = {
        0.0, -0.0, 1e-300, -1e-300, lanes::SinCosRange, std::nextafter(lanes::SinCosRange, 0.0)};
    for (int quarter = -8; quarter <= 8; ++quarter) {
        const double end = quarter * Pi / 4;
        x.push_back(end);
        x.push_back(std::nextafter(end, 1e9));
        x.push_back(std::nextafter(end, -1e9));
    }
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        x.push_back(std::uniform_real_distribution<double>(-70, 70)(random));
        x.push_back(std::uniform_real_distribution<double>(-1, 1)(random) *
                    std::pow(10.0, -std::uniform_int_distribution<int>(0, 20)(random)));
        x.push_back(std::uniform_real_distribution<double>(-1, 1)(random) * lanes::SinCosRange);
    }
    while (x.size() % lanes::LaneCount != 0) x.push_back(0.5);
    std::vector<double> sine(x.size());
    std::vector<double> cosine(x.size());
    for (std::size_t k = 0; k < x.size(); k += lanes::LaneCount) {
        LaneSines(&x[k], &sine[k], &cosine[k]);
    }
    const auto withinOneUnit = [](double value, long double exact) {
        if (exact == 0) return value == 0;
        const double unit = std::ldexp(1.0, std::ilogb(static_cast<double>(exact)) - 52);
        return std::fabs(value - exact) <= unit;
    };
    for (std::size_t k = 0; k < x.size(); ++k) {
        const long double argument = x[k];
        if (!withinOneUnit(sine[k], std::sin(argument))) ADD_FAILURE() << "sin " << x[k];
        if (!withinOneUnit(cosine[k], std::cos(argument))) ADD_FAILURE() << "cos " << x[k];
    }
    const double beyond[lanes::LaneCount] = {2 * lanes::SinCosRange, -1e300,
                                             std::numeric_limits<double>::quiet_NaN(), 0.5};
    double beyondSine[lanes::LaneCount];
    double beyondCosine[lanes::LaneCount];
    LaneSines(beyond, beyondSine, beyondCosine);
    for (std::size_t k = 0; k + 1 < lanes::LaneCount; ++k) {
        EXPECT_TRUE(SameBits(beyondSine[k], std::sin(beyond[k]))) << beyond[k];
        EXPECT_TRUE(SameBits(beyondCosine[k], std::cos(beyond[k]))) << beyond[k];
    }
}

// A ground formed again for another permittivity, and back, into the same
// columns gives the fields of that ground, not those of the last one formed.
TEST(FieldLanes, ColumnsFollowTheirGround) {
    const std::vector<double> theta = Elevations();
    fast::AngleColumns angles;
    angles.Set(theta);
    fast::GroundColumns ground;
    const double kL = 2 * Pi * 0.25;
    const double kH = 2 * Pi * 0.3;
    for (double eps : {13.0, 4.0, 13.0}) {
        SCOPED_TRACE(eps);
        const fast::Vibrator vibrator = fast::VibratorOf(false, kL, kH, eps, 5e-3, 14);
        ground.Set(angles, vibrator.eps, vibrator.epsIm);
        std::vector<double> fast(theta.size());
        fast::FieldsOfColumns(vibrator, angles, ground, unchecked::Zones::SpecialForms,
                              fast.data());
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
