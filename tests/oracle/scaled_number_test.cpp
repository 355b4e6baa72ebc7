#include "platform/scaled_number.h"

#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model_oracle.h"

namespace quandrel::oracle {
namespace {

// The double nearest to the exact product of the text's value and pi * m / d.
double NearestProduct(const std::string& text, int multiplier, int divisor) {
    return static_cast<double>(Real(text) * Pi() * multiplier / divisor);
}

double Scaled(const std::string& text, int multiplier, int divisor) {
    const std::optional<TypedNumber> typed = ParseTypedNumber(text, '.');
    EXPECT_TRUE(typed) << text;
    return typed ? TimesPi(*typed, multiplier, divisor) : 0;
}

TEST(TimesPi, EdgeTexts) {
    const char* const texts[] = {
        "0",
        "-0",
        "25E-2",
        "3E-1",
        "0.1",
        "1",
        "13",
        "89.9999",
        "-1E-5",
        "1E-300",
        "4E-320",
        "1E300",
        "0.000000000000000000000000000001e30",
        "12345678901234567890123456789012345678901234567890",
        "2.5E-00000000000000000001",
    };
    for (const char* text : texts) {
        for (const auto& [m, d] : {std::pair{2, 1}, std::pair{1, 180}}) {
            SCOPED_TRACE(::testing::Message() << text << " times pi*" << m << "/" << d);
            EXPECT_EQ(Scaled(text, m, d), NearestProduct(text, m, d));
        }
    }
    EXPECT_TRUE(std::isinf(Scaled("1E308", 2, 1)));
}

// Every length text of a seeded sample lands on the double nearest to its
// electrical length, where multiplying the parsed double by 2 pi misses it
// for about a quarter of them.
TEST(TimesPi, SampleOfTypedTexts) {
    std::mt19937_64 random(12);
    int missed = 0;
    for (int i = 0; i < 20000; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", 1 + static_cast<int>(random() % 12),
                      std::uniform_real_distribution<double>(1e-3, 5)(random) *
                          std::pow(10.0, static_cast<int>(random() % 7) - 3));
        const double nearest = NearestProduct(text, 2, 1);
        missed += Scaled(text, 2, 1) != nearest;
    }
    EXPECT_EQ(missed, 0);
}

}  // namespace
}  // namespace quandrel::oracle
