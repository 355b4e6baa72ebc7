/*
 * Checks the conversion of text to double and of double to text, where the caller names the
 * decimal separator. ParseNumber, FormatFixed and FormatGeneral each run over a parameter table,
 * so a failing row shows up under its own name and does not stop the others. Parsed values and
 * written texts are compared exactly; the closing round trip alone allows a tolerance, because the
 * fixed form has already rounded its value. Both formatters must also throw FloatingPointFault for
 * a value that is not finite.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "platform/fp_fault.h"

namespace quandrel {
namespace {

// ---- ParseNumber ----------------------------------------------------------

TEST(ParseNumber, InitialFieldTextsConvertUnderEitherSeparator) {
    struct Row {
        const char* text;
        double value;
    };
    const Row rows[] = {{"25E-2", 25E-2}, {"3E-1", 3E-1}, {"5E-3", 5E-3}, {"1E-1", 1E-1},
                        {"1E-5", 1E-5},   {"13", 13.0},   {"14", 14.0}};
    // None of these texts holds a separator, so either choice must give the same number.
    for (const char separator : {'.', ','}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.text) + " with separator " + separator);
            const std::optional<double> parsed = ParseNumber(row.text, separator);
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(*parsed, row.value);
        }
    }
}

// The separator belongs to the row because it decides validity: "0.25" is accepted here with a
// point and stands among the refused texts with a comma.
struct ParseAccepted {
    const char* name;
    const char* text;
    char separator;
    double value;
};

// Googletest finds this overload by argument-dependent lookup and prints the name; without it a
// failure would dump the row's raw bytes, pointers included.
void PrintTo(const ParseAccepted& row, std::ostream* out) {
    *out << row.name;
}

class ParseNumberAccepts : public testing::TestWithParam<ParseAccepted> {};

TEST_P(ParseNumberAccepts, GivesTheCorrectlyRoundedValue) {
    const ParseAccepted& row = GetParam();
    const std::optional<double> parsed = ParseNumber(row.text, row.separator);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, row.value);
    // -0.0 equals 0.0, so the comparison above would let a lost sign pass; the "-0" row depends on
    // this check.
    EXPECT_EQ(std::signbit(*parsed), std::signbit(row.value));
}

// Digits may be missing on one side of the separator: " -,5E-1 " under a comma is -0.5 times 0.1,
// that is -0.05. A zero mantissa stays zero whatever its exponent, so "0e-99999" is a value and
// not an underflow. The smallest subnormal is about 4.94e-324, and "4.9e-324" rounds to it.
const ParseAccepted Accepted[] = {
    {"CommaFraction", "0,25", ',', 0.25},
    {"PointFraction", "0.25", '.', 0.25},
    {"BlanksAround", "  12.5   ", '.', 12.5},
    {"PlusSign", "+7", '.', 7.0},
    {"MinusSignAndExponentSign", "-7.5e+1", '.', -75.0},
    {"LowerCaseExponentNegative", "1e-5", '.', 1e-5},
    {"NoIntegerDigits", ".5", '.', 0.5},
    {"NoFractionDigits", "5.", '.', 5.0},
    {"SignedNoIntegerDigitsWithComma", " -,5E-1 ", ',', -0.05},
    {"SeparatorBeforeExponent", "5.e3", '.', 5000.0},
    {"LeadingZeros", "007", '.', 7.0},
    {"NegativeZero", "-0", '.', -0.0},
    {"ZeroWithHugeNegativeExponent", "0e-99999", '.', 0.0},
    {"LargestDouble", "1.7976931348623157e308", '.', std::numeric_limits<double>::max()},
    {"SmallestSubnormal", "4.9e-324", '.', std::numeric_limits<double>::denorm_min()},
    {"ManyDigitsRoundCorrectly", "0.1000000000000000055511151231257827", '.', 0.1},
};

// The row's name becomes the end of the test's name, so googletest needs it to be unique within
// the table and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, ParseNumberAccepts, testing::ValuesIn(Accepted),
                         [](const auto& info) { return std::string(info.param.name); });

struct ParseRefused {
    const char* name;
    const char* text;
    char separator;
};

void PrintTo(const ParseRefused& row, std::ostream* out) {
    *out << row.name;
}

class ParseNumberRefuses : public testing::TestWithParam<ParseRefused> {};

TEST_P(ParseNumberRefuses, GivesNoValue) {
    const ParseRefused& row = GetParam();
    EXPECT_EQ(ParseNumber(row.text, row.separator), std::nullopt);
}

// Numbers out of range are refused instead of becoming infinity or zero. The magnitude of
// "-2e-324" is below half the smallest subnormal, about 2.47e-324, so it would round to zero. The
// huge exponent exceeds a signed 64-bit integer, so it must not wrap round to a small one while it
// is read. Blanks are allowed at the ends, but tabs and line breaks are not.
const ParseRefused Refused[] = {
    {"PointUnderCommaLocale", "0.25", ','},
    {"CommaUnderPointLocale", "0,25", '.'},
    {"Empty", "", '.'},
    {"OnlyBlanks", "   ", '.'},
    {"LoneSeparator", ".", '.'},
    {"LoneSeparatorWithSign", "-,", ','},
    {"OnlySign", "+", '.'},
    {"ExponentWithoutDigits", "1e", '.'},
    {"ExponentSignWithoutDigits", "1E+", '.'},
    {"ExponentWithoutMantissa", "e5", '.'},
    {"SeparatorAndExponentWithoutMantissa", ".e5", '.'},
    {"FractionalExponent", "1e5.0", '.'},
    {"TwoSeparators", "1.2.3", '.'},
    {"GroupSeparatorComma", "1,000.5", '.'},
    {"GroupSeparatorPoint", "1,000.5", ','},
    {"GroupSeparatorBlank", "1 000", '.'},
    {"Infinity", "inf", '.'},
    {"NotANumber", "nan", '.'},
    {"Hexadecimal", "0x10", '.'},
    {"TrailingLetter", "12a", '.'},
    {"TwoSigns", "+-5", '.'},
    {"BlankAfterSign", "- 5", '.'},
    {"LeadingTab", "\t5", '.'},
    {"TrailingTab", "5\t", '.'},
    {"TrailingLineBreak", "5\n", '.'},
    {"Overflow", "1e400", '.'},
    {"NegativeOverflow", "-1e400", '.'},
    {"HugeExponent", "1e99999999999999999999", '.'},
    {"UnderflowToZero", "1e-400", '.'},
    {"NegativeUnderflowToZero", "-2e-324", '.'},
};

INSTANTIATE_TEST_SUITE_P(Table, ParseNumberRefuses, testing::ValuesIn(Refused),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- FormatFixed ----------------------------------------------------------

struct FixedCase {
    const char* name;
    double value;
    // Significant digits kept, counted from the first one: with 12, the value 123456.789012 keeps
    // six decimals and its seventh is written as a padding zero.
    int precision;
    // Decimals written in the positional form. The scientific form takes its count from the
    // precision instead: 12 gives eleven decimals, 2 gives one.
    int digits;
    char separator;
    const char* text;
};

void PrintTo(const FixedCase& row, std::ostream* out) {
    *out << row.name;
}

class FormatFixedWrites : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedWrites, ExpectedText) {
    const FixedCase& row = GetParam();
    EXPECT_EQ(FormatFixed(row.value, row.precision, row.digits, row.separator), row.text);
}

// The form is chosen after rounding: at precision 12, 999999999999.4 keeps twelve integer digits
// and stays positional, while 999999999999.6 rounds up to thirteen and turns scientific. In the
// same way 99.96 at precision 2 becomes 100 and is written "1.0E+02". Ties go away from zero, so
// 0.125 gives "0.13" where rounding half to even would give "0.12". The minus sign goes when only
// zeros are left to write.
const FixedCase Fixed[] = {
    // Result lines and the converter's fields.
    {"Resistance", 18.79845559, 12, 7, '.', "18.7984556"},
    {"ResistanceComma", 18.79845559, 12, 7, ',', "18,7984556"},
    {"GainFloor", -200.0, 10, 7, '.', "-200.0000000"},
    {"GainFloorComma", -200.0, 10, 7, ',', "-200,0000000"},
    {"ArcLevel", 0.7779, 5, 2, '.', "0.78"},
    {"ConverterFrequency", 14.0, 8, 3, '.', "14.000"},
    {"ConverterMetres", 299.8 * 0.25 / 14.0, 12, 7, '.', "5.3535714"},
    {"ConverterMetresAfterNewFrequency", 299.8 * 0.25 / 7.0, 12, 7, '.', "10.7071429"},
    {"ConverterWavelengths", 0.25, 12, 7, '.', "0.2500000"},
    // Whole degrees and per cent.
    {"WholeDegrees", 20.0, 2, 0, '.', "20"},
    {"DegreeTieAwayFromZero", 12.5, 2, 0, '.', "13"},
    {"ZeroDegrees", 0.0, 2, 0, '.', "0"},
    {"NegativeRoundingToZeroHasNoMinus", -0.4, 2, 0, '.', "0"},
    {"PercentRealGround", 13.57964, 3, 0, '.', "14"},
    {"PercentIdealGround", 83.78740, 3, 0, '.', "84"},
    // Precision against decimals.
    {"PrecisionCutsDecimals", 123456.789012, 12, 7, '.', "123456.7890120"},
    {"IntegerPartTakesAllPrecision", 999999999999.4, 12, 7, '.', "999999999999.0000000"},
    {"ZeroPadsDecimals", 0.0, 12, 7, '.', "0.0000000"},
    {"NegativeZero", -0.0, 12, 7, '.', "0.0000000"},
    {"TinyNegativeHasNoMinus", -1e-300, 12, 7, '.', "0.0000000"},
    // Ties are judged on the exact binary value.
    {"ExactTieAwayFromZero", 0.125, 12, 2, '.', "0.13"},
    {"NegativeExactTieAwayFromZero", -0.125, 12, 2, '.', "-0.13"},
    {"NegativeDegreeTie", -12.5, 2, 0, '.', "-13"},
    {"HalfRoundsToOne", 0.5, 2, 0, '.', "1"},
    {"BinaryValueJustBelowTie", 2.675, 12, 2, '.', "2.67"},
    {"BinaryValueJustBelowTieInTenthDecimal", 0.99999999995, 12, 10, '.', "0.9999999999"},
    // 0.245 is 0.24499999999999999555...: a long run of nines after the
    // deciding digit, which a rounded shorter expansion would turn into 0.25.
    {"BinaryValueJustBelowTieBeforeARunOfNines", 0.245, 5, 2, '.', "0.24"},
    // Carries.
    {"NoCarryBelowLastDigit", 9.9999999, 10, 7, '.', "9.9999999"},
    {"CarryIntoNewIntegerDigit", 9.99999996, 10, 7, '.', "10.0000000"},
    {"CarryThroughAllDecimals", 0.99999999996, 12, 10, '.', "1.0000000000"},
    {"NegativeCarry", -9.99999996, 10, 7, '.', "-10.0000000"},
    // Scientific when the integer part needs more than the precision.
    {"ScientificLarge", 199999999999000.0, 12, 7, '.', "1.99999999999E+14"},
    {"ScientificComma", 199999999999000.0, 12, 7, ',', "1,99999999999E+14"},
    {"ScientificNegative", -199999999999000.0, 12, 7, '.', "-1.99999999999E+14"},
    {"ScientificAfterCarryToNewDigit", 999999999999.6, 12, 7, '.', "1.00000000000E+12"},
    {"ScientificWholeDegrees", 99.96, 2, 0, '.', "1.0E+02"},
    {"ScientificThreeExponentDigits", 1e300, 12, 7, '.', "1.00000000000E+300"},
    {"ScientificLargestDouble", std::numeric_limits<double>::max(), 12, 7, '.',
     "1.79769313486E+308"},
};

INSTANTIATE_TEST_SUITE_P(Table, FormatFixedWrites, testing::ValuesIn(Fixed),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- FormatGeneral --------------------------------------------------------

struct GeneralCase {
    const char* name;
    double value;
    char separator;
    const char* text;
};

void PrintTo(const GeneralCase& row, std::ostream* out) {
    *out << row.name;
}

class FormatGeneralWrites : public testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralWrites, ExpectedText) {
    const GeneralCase& row = GetParam();
    EXPECT_EQ(FormatGeneral(row.value, row.separator), row.text);
}

// No row carries a precision, because this form keeps up to 15 significant digits and drops
// trailing zeros. 999999999999999 is still positional and 1e15 is not; at the small end 1e-5 is
// positional and 1e-7 is not. Exponents have no plus sign and no padding, unlike those of the
// fixed form. 1234567890123445 is an exact tie at the sixteenth digit and goes up to ...345, where
// half to even would leave ...344.
const GeneralCase General[] = {
    {"Zero", 0.0, '.', "0"},
    {"NegativeZero", -0.0, '.', "0"},
    {"WholeNumber", 20.0, '.', "20"},
    {"FractionComma", 12.5, ',', "12,5"},
    {"NegativeFraction", -12.25, '.', "-12.25"},
    {"FifteenDigitsDropBinaryTail", 0.1, '.', "0.1"},
    {"RoundsDown", 1.0 / 3.0, '.', "0.333333333333333"},
    {"RoundsUp", 2.0 / 3.0, '.', "0.666666666666667"},
    {"CarryDropsAllDecimals", 9.9999999999999995, '.', "10"},
    {"LargestPositional", 999999999999999.0, '.', "999999999999999"},
    {"SmallestPositional", 1e-5, '.', "0.00001"},
    {"ScientificAtOneE15", 1e15, '.', "1E15"},
    {"ScientificLarge", 1.5e20, '.', "1.5E20"},
    {"ScientificLargeComma", 1.5e20, ',', "1,5E20"},
    {"ScientificSmall", 1e-7, '.', "1E-7"},
    {"ScientificSmallNegative", -1.5e-7, '.', "-1.5E-7"},
    {"ScientificRounded", 123456789012345678.0, '.', "1.23456789012346E17"},
    // The shortest text of this double ends in 5, yet its exact expansion lies
    // below the tie: ...944|4999855...
    {"JustBelowTieBeyondShortestDigits", 2.421072493769445, '.', "2.42107249376944"},
    {"ExactTieAwayFromZero", 1234567890123445.0, '.', "1.23456789012345E15"},
    {"NegativeExactTieAwayFromZero", -1234567890123445.0, '.', "-1.23456789012345E15"},
};

INSTANTIATE_TEST_SUITE_P(Table, FormatGeneralWrites, testing::ValuesIn(General),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Non-finite values ----------------------------------------------------

TEST(NumberText, NonFiniteValuesAreFaultsInBothForms) {
    struct Row {
        const char* name;
        double value;
        FloatingPointFaultKind kind;
    };
    const Row rows[] = {
        {"PlusInfinity", std::numeric_limits<double>::infinity(), FloatingPointFaultKind::Overflow},
        {"MinusInfinity", -std::numeric_limits<double>::infinity(),
         FloatingPointFaultKind::Overflow},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), FloatingPointFaultKind::InvalidOperation},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            FormatFixed(row.value, 12, 7, '.');
            // Reached only when nothing was thrown. It records the failure without leaving the
            // test, so the other form and the remaining rows still run.
            ADD_FAILURE() << "FormatFixed wrote a non-finite value";
        } catch (const FloatingPointFault& fault) {
            EXPECT_EQ(fault.kind(), row.kind);
        }
        try {
            FormatGeneral(row.value, '.');
            ADD_FAILURE() << "FormatGeneral wrote a non-finite value";
        } catch (const FloatingPointFault& fault) {
            EXPECT_EQ(fault.kind(), row.kind);
        }
    }
}

// Whatever the fixed form writes with a comma reads back under a comma to the
// value rounded to the decimals shown.
TEST(NumberText, FixedTextReadsBackUnderTheSameSeparator) {
    // The tolerance below is half a unit of the seventh decimal. 123456.789012 meets it only
    // because it has no more than six decimals: at precision 12 its seventh would be rounded away.
    // 1e-9 is written as zero and reads back as zero, which is also within the bound.
    const double values[] = {18.79845559, -200.0, 0.7779, 123456.789012, 1e-9};
    for (const double value : values) {
        SCOPED_TRACE(value);
        const std::string text = FormatFixed(value, 12, 7, ',');
        const std::optional<double> parsed = ParseNumber(text, ',');
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_NEAR(*parsed, value, 0.5e-7);
    }
}

}  // namespace
}  // namespace quandrel
