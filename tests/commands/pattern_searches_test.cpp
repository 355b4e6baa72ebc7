// The pattern searches evaluate ahead when a Power takes several probes per
// call; they must still take the very steps of one probe at a time. Each case
// runs the refinement over one function of the elevation with one probe per
// call and with four, and compares the results bit for bit; the functions are
// chosen so that the foresight of the bisection (a linear fall between the
// bracket's ends) and of the golden section (a parabola through its last
// probes) is right, far off, and misled by a dip the scan must find.
#include <cmath>

#include <gtest/gtest.h>

#include "commands/pattern_searches.h"
#include "commands/vector_power.h"
#include "model/per_thread_cache.h"

namespace quandrel::pattern_search {
namespace {

using unchecked::BitsOf;

using Function = double (*)(double degrees);

// A Power over a function, `ProbesPerCall` probes per call, compared as it is; it
// counts its evaluations so that a case can show the look-ahead is used.
template <int ProbesPerCall>
class FunctionPower {
  public:
    static constexpr int Width = ProbesPerCall;
    static constexpr int ScanWidth = 2 * ProbesPerCall;
    explicit FunctionPower(Function function) : function_(function) {}
    void Evaluate(PowerProbe* probes, int count) const {
        ++calls_;
        for (int i = 0; i < count; ++i) {
            probes[i].power = function_(probes[i].degrees);
            // Several probes per call stand for the vector evaluation, whose
            // powers are not the plain ones: the golden section then looks ahead.
            probes[i].exact = Width == 1;
        }
    }
    bool Less(PowerProbe& a, PowerProbe& b) const { return a.power < b.power; }
    bool Below(PowerProbe& p, double level) const { return p.power < level; }
    double ExactPower(double degrees) const { return function_(degrees); }
    int Calls() const { return calls_; }

  private:
    Function function_;
    mutable int calls_ = 0;
};

// The compiler checks what a Power gives: one that lacks a part of it, or asks
// for no probes at all, is refused where the searches start.
struct WithoutExactPower {
    static constexpr int Width = 1;
    static constexpr int ScanWidth = 1;
    void Evaluate(PowerProbe* probes, int count) const;
    bool Less(PowerProbe& a, PowerProbe& b) const;
    bool Below(PowerProbe& p, double level) const;
};
struct WithoutProbes : FunctionPower<1> {
    static constexpr int ScanWidth = 0;
};
static_assert(IsPower<PlainPower>::value && IsPower<VectorPower>::value &&
              IsPower<FunctionPower<4>>::value);
static_assert(!IsPower<WithoutExactPower>::value && !IsPower<WithoutProbes>::value &&
              !IsPower<int>::value);

struct Case {
    const char* name;
    Function power;
    int sample;  // the whole degree with the largest power
};

const Case Cases[] = {
    // A smooth lobe: near its edges the power is nearly linear.
    {"smooth lobe", [](double x) { return std::pow(std::cos((x - 30) * 0.0157), 2); }, 30},
    // A flat top with cliffs: the linear foresight is far off at first.
    {"flat top with cliffs", [](double x) { return std::exp(-std::pow((x - 40) / 3, 8)); }, 40},
    // A narrow notch below -3 dB between two scan probes' neighbours: the scan
    // stops there and the bisection closes in on the notch's flank.
    {"narrow notch",
     [](double x) {
         return std::exp(-std::pow((x - 50) / 20, 2)) *
                (1 - 0.9 * std::exp(-std::pow((x - 55.03) / 0.04, 2)));
     },
     50},
    // A lobe at the horizon whose lower edge is the end of the range.
    {"lobe at the horizon", [](double x) { return 1 / (1 + std::pow(x / 15, 4)); }, 0},
    // A skewed cusp: no parabola fits the peak, so the golden section's
    // foresight goes wrong again and again.
    {"skewed cusp", [](double x) { return std::exp(-std::fabs(x - 40.3) * (x < 40.3 ? 3 : 0.2)); },
     40},
    // A kink: the power falls linearly, then at once much faster.
    {"kink", [](double x) { return x < 62.5 ? 1 - (x - 60) * 0.01 : 0.975 - (x - 62.5) * 0.4; },
     60},
};

TEST(PatternSearches, FourProbesPerCallTakeTheStepsOfOne) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const FunctionPower<1> one(c.power);
        const FunctionPower<4> four(c.power);
        const RefinedPeak plain = RefinePeak(one, c.sample);
        const RefinedPeak ahead = RefinePeak(four, c.sample);
        EXPECT_EQ(BitsOf(ahead.takeoffDeg), BitsOf(plain.takeoffDeg));
        EXPECT_EQ(BitsOf(ahead.lowDeg), BitsOf(plain.lowDeg));
        EXPECT_EQ(BitsOf(ahead.highDeg), BitsOf(plain.highDeg));
        EXPECT_EQ(BitsOf(ahead.level), BitsOf(plain.level));
        EXPECT_LT(four.Calls(), one.Calls());
    }
}

// The bisection alone from a bracket whose ends' powers mislead the foresight
// completely (the inside's power is far above the level, the crossing next to
// the outside): every halving is still the plain one.
TEST(PatternSearches, BisectionWithMisleadingEndsTakesThePlainHalvings) {
    const Function cliff = [](double x) { return x < 20.099 ? 1.0 : 0.0; };
    const FunctionPower<1> one(cliff);
    const FunctionPower<4> four(cliff);
    const PowerProbe inside{20.0, 1.0, true};
    const PowerProbe outside{20.1, 0.0, true};
    const double plain = CrossingBetween(one, 0.5, inside, outside);
    EXPECT_EQ(BitsOf(CrossingBetween(four, 0.5, inside, outside)), BitsOf(plain));
    EXPECT_NEAR(plain, 20.099, 1e-8);
}

}  // namespace
}  // namespace quandrel::pattern_search
