#include "platform/decimal_separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quandrel {
namespace {

TEST(DecimalSeparator, LocaleNames) {
    const struct {
        const char* name;
        char separator;
    } rows[] = {
        // Comma locales, whether or not the system has their data.
        {"ru_RU.UTF-8", ','},
        {"de_DE.UTF-8", ','},
        {"fr_FR.UTF-8", ','},
        {"ru_RU", ','},
        {"ru", ','},
        {"de_DE@euro", ','},
        {"de_DE.ISO-8859-1@euro", ','},
        {"ru.KOI8-R", ','},
        {"sr_RS@latin", ','},
        {"de-DE", ','},
        {"RU_ru", ','},
        {"de_XX", ','},  // an unknown territory: the language's own
        // A territory or script with a separator other than its language's.
        {"de_CH.UTF-8", '.'},
        {"es_MX", '.'},
        {"en_ZA.UTF-8", ','},
        {"ar_DZ", ','},
        {"uz_Arab", '.'},
        {"uz_Cyrl_AF", ','},
        // The full stop.
        {"C", '.'},
        {"POSIX", '.'},
        {"C.UTF-8", '.'},
        {"en_US.UTF-8", '.'},
        {"en_GB", '.'},
        {"ja_JP.eucJP", '.'},
        {"xx_YY", '.'},
        {"", '.'},
        {"_RU", '.'},
        {" ru_RU", '.'},
        {"ru RU", '.'},
        // The Arabic decimal mark is not ASCII.
        {"ar_EG.UTF-8", '.'},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DecimalSeparatorOfLocale(row.name), row.separator);
    }
}

TEST(DecimalSeparator, LcAllThenLcNumericThenLang) {
    const struct {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        char separator;
    } rows[] = {
        {"ru_RU.UTF-8", "C", "C", ','},
        {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", '.'},
        {nullptr, "de_DE.UTF-8", "C", ','},
        {"", "de_DE.UTF-8", "en_US.UTF-8", ','},
        {nullptr, nullptr, "fr_FR.UTF-8", ','},
        {nullptr, "", "fr_FR.UTF-8", ','},
        {"", "", "", '.'},
        {nullptr, nullptr, nullptr, '.'},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << (row.lcAll ? row.lcAll : "(unset)") << " / "
                                          << (row.lcNumeric ? row.lcNumeric : "(unset)") << " / "
                                          << (row.lang ? row.lang : "(unset)"));
        EXPECT_EQ(DecimalSeparatorOfEnvironment(row.lcAll, row.lcNumeric, row.lang), row.separator);
    }
}

// The program reads its own environment: this test runs once for each
// locale environment that CTest gives it.
TEST(DecimalSeparator, FollowsTheLocaleOfTheEnvironment) {
    const char* const environment = std::getenv("LC_ALL");
    ASSERT_NE(environment, nullptr) << "run through CTest, which sets LC_ALL";
    EXPECT_EQ(SystemDecimalSeparator(), DecimalSeparatorOfLocale(environment));
    EXPECT_EQ(SystemDecimalSeparator(), std::string(environment) == "ru_RU.UTF-8" ? ',' : '.');
}

}  // namespace
}  // namespace quandrel
