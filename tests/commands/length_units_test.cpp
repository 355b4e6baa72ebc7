#include "commands/length_units.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/converter.h"
#include "commands/program_state.h"
#include "fresh_program_state.h"
#include "platform/number_text.h"

namespace quandrel {
namespace {

std::string Shown(double length) {
    return FormatFixed(length, 12, 7, '.');
}

// The figures the converter window shows: 0.25 wavelengths at 14 MHz are
// 5.3535714 m, and 10.7071429 m at 7 MHz; a foot is 0.3048 m; at 299.8 MHz a
// wavelength is one metre.
TEST(LengthUnits, ConvertGivesTheConvertersFigures) {
    const struct {
        const char* freq;
        const char* length;
        LengthUnit unit;
        const char* metres;
        const char* feet;
        const char* wavelengths;
        const char* wavelengthM;
    } cases[] = {
        {"14", "0.25", LengthUnit::Wavelengths, "5.3535714", "17.5642107", "0.2500000",
         "21.4142857"},
        {"7", "0.25", LengthUnit::Wavelengths, "10.7071429", "35.1284214", "0.2500000",
         "42.8285714"},
        {"14", "5.3535714", LengthUnit::Metres, "5.3535714", "17.5642106", "0.2500000",
         "21.4142857"},
        {"299.8", "1", LengthUnit::Feet, "0.3048000", "1.0000000", "0.3048000", "1.0000000"},
        {"3.5", "0", LengthUnit::Metres, "0.0000000", "0.0000000", "0.0000000", "85.6571429"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.freq) + " MHz, " + row.length + " " +
                     LengthUnitName(row.unit));
        const auto outcome = ConvertLength(row.freq, row.length, row.unit, '.');
        ASSERT_TRUE(std::holds_alternative<LengthConversion>(outcome));
        const LengthConversion& conversion = std::get<LengthConversion>(outcome);
        EXPECT_EQ(conversion.freqMhz, ParseNumber(row.freq, '.'));
        EXPECT_EQ(Shown(conversion.length.metres), row.metres);
        EXPECT_EQ(Shown(conversion.length.feet), row.feet);
        EXPECT_EQ(Shown(conversion.length.wavelengths), row.wavelengths);
        EXPECT_EQ(Shown(conversion.wavelengthM), row.wavelengthM);
    }
    // The length as given is kept whole in its own unit.
    const auto given = ConvertLength("14", "5.35", LengthUnit::Metres, '.');
    EXPECT_EQ(std::get<LengthConversion>(given).length.metres, 5.35);
    const auto comma = ConvertLength("14,5", "0,25", LengthUnit::Wavelengths, ',');
    EXPECT_EQ(std::get<LengthConversion>(comma).freqMhz, 14.5);
}

// What the converter refuses with its message: no frequency above 0, a length
// that is not a number or is negative, a figure beyond the double range.
TEST(LengthUnits, ConvertRefusesWhatTheConverterRefuses) {
    const struct {
        const char* freq;
        const char* length;
    } cases[] = {{"0", "1"},  {"-14", "1"}, {"MHz", "1"},   {"", "1"},          {"14", "-1"},
                 {"14", "x"}, {"14", ""},   {"14", "0.25"}, {"1e-300", "1e300"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.freq) + " / " + row.length);
        const auto outcome = ConvertLength(row.freq, row.length, LengthUnit::Wavelengths, ',');
        ASSERT_TRUE(std::holds_alternative<MessageId>(outcome));
        EXPECT_EQ(std::get<MessageId>(outcome), MessageId::ConverterValues);
    }
}

TEST(LengthUnits, NamesOfTheUnits) {
    for (LengthUnit unit : {LengthUnit::Wavelengths, LengthUnit::Metres, LengthUnit::Feet}) {
        EXPECT_EQ(LengthUnitNamed(LengthUnitName(unit)), unit);
    }
    EXPECT_STREQ(LengthUnitName(LengthUnit::Feet), "ft");
    EXPECT_FALSE(LengthUnitNamed("km"));
}

class TypedLengths : public FreshProgramState {};

// Metres typed for a field give exactly the wavelengths the converter gives
// for the same metres at the same frequency, as a text that reads back to
// them; feet are 0.3048 m each.
TEST_F(TypedLengths, InMetresAreTheConvertersWavelengths) {
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        MainWindowTexts texts;
        texts.FreqField = SwapFullStopWith("7.1", separator);
        texts.LField = SwapFullStopWith("10.05", separator);
        texts.DField = "3";
        texts.Step0Field = SwapFullStopWith("0.5", separator);
        texts.AccuracyField = SwapFullStopWith("1E-4", separator);
        const MainWindowTexts typed = texts;
        ASSERT_FALSE(
            TypedLengthsInWavelengths(texts,
                                      {InputRule::Length, InputRule::Height, InputRule::Step,
                                       InputRule::Accuracy, InputRule::Angle, InputRule::Frequency},
                                      LengthUnit::Metres, separator));
        for (const InputField& field : InputFields()) {
            SCOPED_TRACE(field.objectName);
            const std::string& text = texts.*field.text;
            if (!TypedInWavelengths(field.rule)) {
                EXPECT_EQ(text, typed.*field.text);
                continue;
            }
            ConvFreq = 0;
            ConverterShown shown;
            const ConverterEdit edit =
                LengthEdited(typed.FreqField, typed.*field.text, shown, separator);
            EXPECT_TRUE(edit.LambdaField);
            EXPECT_EQ(ParseNumber(text, separator), ConvLambda);
        }
    }
    MainWindowTexts feet;
    feet.FreqField = "299.8";
    feet.LField = "1";
    feet.Step0Field = "-2";  // a search may step towards shorter lengths
    ASSERT_FALSE(TypedLengthsInWavelengths(feet, {InputRule::Length, InputRule::Step},
                                           LengthUnit::Feet, '.'));
    EXPECT_EQ(feet.LField, "0.3048");
    EXPECT_EQ(feet.Step0Field, "-0.6096");
    EXPECT_EQ(feet.DField, "3E-1");  // not typed: stays in wavelengths
}

// Wavelengths are left as typed; a text that is no number is left for its
// rule; a frequency its rule refuses, or a length beyond the double range,
// gives that rule's message and leaves every text as it was.
TEST_F(TypedLengths, LeavesOrRefuses) {
    const std::vector<InputRule> lengths = {InputRule::Length, InputRule::Height};
    MainWindowTexts texts;
    texts.LField = "0.5";
    EXPECT_FALSE(TypedLengthsInWavelengths(texts, lengths, LengthUnit::Wavelengths, '.'));
    EXPECT_EQ(texts.LField, "0.5");

    texts.LField = "abc";
    EXPECT_FALSE(TypedLengthsInWavelengths(texts, lengths, LengthUnit::Feet, '.'));
    EXPECT_EQ(texts.LField, "abc");
    EXPECT_NE(texts.DField, "3E-1");

    for (const char* freq : {"0", "", "x"}) {
        MainWindowTexts refused;
        refused.FreqField = freq;
        EXPECT_EQ(TypedLengthsInWavelengths(refused, lengths, LengthUnit::Metres, '.'),
                  MessageId::FrequencyRule);
        EXPECT_EQ(refused.LField, "25E-2");
    }
    MainWindowTexts huge;
    huge.FreqField = "1E300";
    huge.LField = "1";
    huge.DField = "1E300";
    EXPECT_EQ(TypedLengthsInWavelengths(huge, lengths, LengthUnit::Metres, '.'),
              MessageId::HeightRule);
    EXPECT_EQ(huge.LField, "1");
}

}  // namespace
}  // namespace quandrel
