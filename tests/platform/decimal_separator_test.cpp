#include "platform/decimal_separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quandrel {
namespace {

// The system locale is read once per process, so this one test runs once for
// each locale environment that CTest gives it and checks the separator that
// environment calls for.
TEST(DecimalSeparator, FollowsTheLocaleOfTheEnvironment) {
    struct Row {
        const char* locale;
        char separator;
    };
    // The Arabic decimal mark is not ASCII and so falls back to the full stop.
    const Row rows[] = {{"C", '.'}, {"C.UTF-8", '.'}, {"ru_RU.UTF-8", ','}, {"ar_EG.UTF-8", '.'}};
    const char* const environment = std::getenv("LC_ALL");
    ASSERT_NE(environment, nullptr) << "run through CTest, which sets LC_ALL";
    for (const Row& row : rows) {
        if (environment == std::string(row.locale)) {
            EXPECT_EQ(SystemDecimalSeparator(), row.separator);
            return;
        }
    }
    GTEST_SKIP() << "no expected separator for LC_ALL=" << environment;
}

}  // namespace
}  // namespace quandrel
