// The one per-thread cache of the model: a value is handed out again only for
// the very bits of its key, so that inputs equal under == but not the same
// (+0 and -0), and inputs never equal under == (a NaN), neither reach another
// input's value nor miss their own; and a value built while a fault flag was
// up is built again.
#include "model/per_thread_cache.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace quandrel::unchecked {
namespace {

// A cache of one double's key that counts its builds.
struct CountingCache {
    PerThreadCache<double, 1> cache;
    int builds = 0;

    double Get(double input) {
        return cache.Get(KeyOf(input), [&](double& value) {
            ++builds;
            value = input;
        });
    }
};

TEST(PerThreadCache, KeepsAValueForTheBitsOfItsKey) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double otherNan = -nan;
    const struct {
        const char* name;
        double first, second;
        int builds;  // for the first and then the second
    } rows[] = {
        {"the same value", 2.5, 2.5, 1}, {"another value", 2.5, 3.5, 2},
        {"+0, then -0", 0.0, -0.0, 2},   {"-0, then +0", -0.0, 0.0, 2},
        {"a NaN twice", nan, nan, 1},    {"NaNs of other bits", nan, otherNan, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CountingCache counting;
        counting.Get(row.first);
        const double second = counting.Get(row.second);
        EXPECT_EQ(counting.builds, row.builds);
        EXPECT_EQ(BitsOf(second), BitsOf(row.second));
    }
}

TEST(PerThreadCache, KeysOfSeveralInputsTellEachApart) {
    PerThreadCache<int, 3> cache;
    int builds = 0;
    const auto get = [&](bool flag, double x, unsigned n) {
        return cache.Get(KeyOf(flag, x, n), [&](int& value) { value = ++builds; });
    };
    EXPECT_EQ(get(true, 0.0, 180), 1);
    EXPECT_EQ(get(true, 0.0, 180), 1);
    EXPECT_EQ(get(false, 0.0, 180), 2);
    EXPECT_EQ(get(false, -0.0, 180), 3);
    EXPECT_EQ(get(false, -0.0, 360), 4);
}

// Keys that alternate among as many values as the cache keeps are each built
// once; a further key replaces the one used longest ago.
TEST(PerThreadCache, KeepsSeveralKeysAndReplacesTheLeastRecentlyUsed) {
    PerThreadCache<int, 1, 3> cache;
    int builds = 0;
    const auto get = [&](unsigned n) {
        return cache.Get(KeyOf(n), [&](int& value) { value = ++builds; });
    };
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(get(180), 1);
        EXPECT_EQ(get(360), 2);
        EXPECT_EQ(get(720), 3);
    }
    EXPECT_EQ(get(360), 2);
    EXPECT_EQ(get(1440), 4);  // over 180, the one used longest ago
    EXPECT_EQ(get(720), 3);
    EXPECT_EQ(get(360), 2);
    EXPECT_EQ(get(180), 5);
    EXPECT_EQ(builds, 5);
}

// Building it again would raise the flag again, which taking it from memory
// would not.
TEST(PerThreadCache, BuildsAgainWhatWasBuiltWithAFaultFlagUp) {
    std::feclearexcept(FE_ALL_EXCEPT);
    CountingCache counting;
    std::feraiseexcept(FE_INVALID);
    counting.Get(1.0);
    std::feclearexcept(FE_ALL_EXCEPT);
    counting.Get(1.0);
    counting.Get(1.0);
    EXPECT_EQ(counting.builds, 2);
}

}  // namespace
}  // namespace quandrel::unchecked
