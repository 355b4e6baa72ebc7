// The pattern searches through the vector field decide a comparison closer
// than VectorPower's margin on the plain values. Over a grid of wires: with
// the margin the refinement takes the plain steps bit for bit, as it does
// with every comparison plain (an infinite margin); with none (a margin of 0)
// the vector field's values decide alone and the flat top of a peak, where
// they differ from the plain values in the last bits, sends some refinements
// elsewhere. Every comparison the searches make is also decided both ways:
// the two agree wherever the values lie further apart than the margin.
#include "commands/vector_power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <vector>

#include "commands/input_rules.h"
#include "commands/pattern_figures.h"
#include "commands/pattern_searches.h"
#include "model/field_lanes.h"
#include "model/per_thread_cache.h"
#include "model_inputs.h"
#include "plot/pattern_table.h"

namespace quandrel {
namespace {

using pattern_search::PowerProbe;
using pattern_search::RefinedPeak;
using unchecked::BitsOf;

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct Wire {
    bool ideal;
    double lengthWl;
    double heightWl;
};

// Short to long wires, at the ground, raised and high, over both grounds.
std::vector<Wire> Wires() {
    std::vector<Wire> wires;
    for (const bool ideal : {true, false}) {
        for (const double heightWl : {0.0, 0.3, 1.0, 2.5}) {
            for (const double lengthWl : {0.05, 0.25, 0.3, 0.5, 0.625, 0.8, 1.0, 1.5}) {
                wires.push_back({ideal, lengthWl, heightWl});
            }
        }
    }
    return wires;
}

ValidatedInputs InputsOf(const Wire& wire) {
    ValidatedInputs in;
    in.Ideal = wire.ideal;
    in.kL = 2 * Pi * wire.lengthWl;
    in.kH = 2 * Pi * wire.heightWl;
    in.eps = test::InitialInputs::eps;
    in.sigma = test::InitialInputs::sigma;
    in.f = test::InitialInputs::f;
    return in;
}

// The whole degree the refinement starts from, as the commands pick it.
int HighestSample(const ValidatedInputs& in) {
    PatternTable radii;
    PatternTable gains;
    double level = 0;
    BuildPatternTable(in.Ideal, in.kL, in.kH, in.eps, in.sigma, in.f, radii, level, &gains, 180);
    return HighestElevationSample(gains);
}

bool SameBits(const RefinedPeak& a, const RefinedPeak& b) {
    return BitsOf(a.takeoffDeg) == BitsOf(b.takeoffDeg) && BitsOf(a.lowDeg) == BitsOf(b.lowDeg) &&
           BitsOf(a.highDeg) == BitsOf(b.highDeg) && BitsOf(a.level) == BitsOf(b.level);
}

// One comparison of the searches: the relative gap between the two values
// compared, and whether the vector field's values and the plain ones order
// them alike.
struct Decision {
    double gap;
    bool agree;
};

// The vector field as a Power that decides every comparison on the plain
// values, as an infinite margin does, and notes how the vector field's values
// would have decided it.
class RecordingPower {
  public:
    static constexpr int Width = VectorPower::Width;
    static constexpr int ScanWidth = VectorPower::ScanWidth;

    RecordingPower(const ValidatedInputs& in, double kL, const fast::Vibrator& vibrator,
                   std::vector<Decision>& decisions)
        : vector_(in, kL, vibrator, 0), plain_(in, kL), decisions_(decisions) {}

    void Evaluate(PowerProbe* probes, int count) const { vector_.Evaluate(probes, count); }
    bool Less(PowerProbe& a, PowerProbe& b) const {
        return Note(a.power, b.power, Plain(a), Plain(b));
    }
    bool Below(PowerProbe& probe, double level) const {
        return Note(probe.power, level, Plain(probe), level);
    }
    double ExactPower(double degrees) const { return plain_(degrees); }

  private:
    double Plain(const PowerProbe& probe) const {
        return probe.exact ? probe.power : plain_(probe.degrees);
    }
    bool Note(double x, double y, double plainX, double plainY) const {
        const double larger = std::fmax(std::fabs(x), std::fabs(y));
        decisions_.push_back({std::fabs(x - y) / larger, (x < y) == (plainX < plainY)});
        return plainX < plainY;
    }

    VectorPower vector_;
    pattern_search::PlainSquaredField plain_;
    std::vector<Decision>& decisions_;
};

TEST(VectorPower, ClosePlainDecisionsKeepThePlainSteps) {
    if (!fast::VectorFieldAvailable()) GTEST_SKIP() << "the lanes do not run here";
    int differentWithoutMargin = 0;
    int closeAndDisagreeing = 0;
    std::vector<Decision> decisions;
    for (const Wire& wire : Wires()) {
        SCOPED_TRACE(testing::Message() << (wire.ideal ? "ideal" : "real") << " ground, L = "
                                        << wire.lengthWl << ", H = " << wire.heightWl);
        const ValidatedInputs in = InputsOf(wire);
        const int sample = HighestSample(in);
        const fast::Vibrator vibrator =
            fast::VibratorOf(in.Ideal, in.kL, in.kH, in.eps, in.sigma, in.f);
        const RefinedPeak plain =
            pattern_search::RefinePeak(pattern_search::PlainPower(in, in.kL), sample);
        const auto refined = [&](double margin) {
            return pattern_search::RefinePeak(VectorPower(in, in.kL, vibrator, margin), sample);
        };
        EXPECT_TRUE(SameBits(refined(VectorPower::DecisionMargin), plain));
        EXPECT_TRUE(SameBits(refined(Infinity), plain));
        EXPECT_TRUE(SameBits(PeakAround(in, in.kL, sample), plain));
        differentWithoutMargin += SameBits(refined(0), plain) ? 0 : 1;

        decisions.clear();
        EXPECT_TRUE(SameBits(
            pattern_search::RefinePeak(RecordingPower(in, in.kL, vibrator, decisions), sample),
            plain));
        for (const Decision& decision : decisions) {
            if (decision.gap > VectorPower::DecisionMargin) {
                EXPECT_TRUE(decision.agree) << "a gap of " << decision.gap;
            } else if (!decision.agree) {
                ++closeAndDisagreeing;
            }
        }
    }
    std::cout << differentWithoutMargin << " of " << Wires().size()
              << " refinements go elsewhere without the margin; " << closeAndDisagreeing
              << " comparisons within it the vector field's values order otherwise\n";
    // Without the margin the vector field's values must not be trusted.
    EXPECT_GT(differentWithoutMargin, 0);
    EXPECT_GT(closeAndDisagreeing, 0);
}

}  // namespace
}  // namespace quandrel
