#include "commands/converter.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/program_state.h"
#include "fresh_program_state.h"

namespace quandrel {
namespace {

const std::string BadValues = "Неправильные значения!";

class Converter : public FreshProgramState {};

TEST_F(Converter, DoubleClicksCheckTheFieldThenTheFrequency) {
    const std::string lengthMessage = "Неверное значение длины вибратора.";
    const std::string heightMessage = "Неверное значение высоты.";
    const std::string frequencyMessage = "Неверное значение частоты.";
    const struct {
        const char* name;
        bool fromHeight;
        const char* fieldText;
        const char* freqText;
        std::string expectedMessage;  // empty: the converter opens
    } cases[] = {
        {"length", false, "25E-2", "14", ""},
        {"length letters", false, "abc", "14", lengthMessage},
        {"length 0", false, "0", "14", lengthMessage},
        {"length letters before a bad frequency", false, "abc", "0", lengthMessage},
        {"height 0", true, "0", "14", ""},
        {"height negative", true, "-1", "14", heightMessage},
        {"frequency 0", false, "25E-2", "0", frequencyMessage},
        {"frequency letters", true, "3E-1", "MHz", frequencyMessage},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ResetProgramState();
        const std::optional<std::string> message =
            row.fromHeight ? PrepareConverterForHeight(row.fieldText, row.freqText, '.')
                           : PrepareConverterForLength(row.fieldText, row.freqText, '.');
        EXPECT_EQ(message.value_or(""), row.expectedMessage);
        const char* expectedTarget =
            !row.expectedMessage.empty() ? "" : (row.fromHeight ? "DField" : "LField");
        EXPECT_EQ(ConvTarget, expectedTarget);
    }
}

TEST_F(Converter, OpenEditAndWriteBack) {
    ASSERT_FALSE(PrepareConverterForLength("25E-2", "14", '.'));
    const ConverterOpening opening = OpenConverter('.');
    EXPECT_EQ(opening.Freq1Field, "14.000");
    EXPECT_EQ(opening.LengthField, "5.3535714");
    EXPECT_EQ(opening.LambdaField, "0.2500000");
    EXPECT_FALSE(opening.message);

    // Filling LengthField runs its change handler: wavelengths from the metres shown.
    const ConverterEdit filled = LengthEdited(opening.Freq1Field, opening.LengthField, '.');
    EXPECT_EQ(filled.newText.value_or(""), "0.2500000");
    EXPECT_FALSE(filled.message);

    const ConverterWriteBack ok = ConverterOk('.');
    EXPECT_EQ(ok.FreqField, "14.000");
    EXPECT_EQ(ok.LField.value_or(""), "0.2500000");
    EXPECT_FALSE(ok.DField);

    // A new frequency keeps the wavelengths and moves the metres.
    const ConverterEdit seven = FrequencyEdited("7", "0.2500000", '.');
    EXPECT_EQ(seven.newText.value_or(""), "10.7071429");
    EXPECT_EQ(ConvFreq, 7);
    EXPECT_EQ(ConverterOk('.').FreqField, "7.000");
}

TEST_F(Converter, WritesBackOnlyIntoTheNamedField) {
    ConvFreq = 14;
    ConvLambda = 0.3;
    const std::optional<std::string> height = "0.3000000";
    const struct {
        const char* target;
        std::optional<std::string> expectedD;
        std::optional<std::string> expectedL;
    } cases[] = {{"DField", height, std::nullopt},
                 {"LField", std::nullopt, height},
                 {"", std::nullopt, std::nullopt},
                 {"dfield", std::nullopt, std::nullopt},
                 {"LField ", std::nullopt, std::nullopt}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.target);
        ConvTarget = row.target;
        const ConverterWriteBack ok = ConverterOk('.');
        EXPECT_EQ(ok.FreqField, "14.000");
        EXPECT_EQ(ok.DField, row.expectedD);
        EXPECT_EQ(ok.LField, row.expectedL);
    }
}

TEST_F(Converter, TheGuardKeepsHalfTypedTextsSilent) {
    const struct {
        const char* name;
        char separator;
        const char* freq;
        const char* second;
    } cases[] = {
        {"frequency empty", '.', "", "5"},
        {"frequency only the separator", '.', ".", "5"},
        {"second field empty", '.', "14", ""},
        {"second field only the separator", '.', "14", "."},
        {"comma locale: only the comma", ',', ",", "5"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ConvFreq = 14;
        ConvLambda = 0.25;
        for (const ConverterEdit& edit : {FrequencyEdited(row.freq, row.second, row.separator),
                                          LengthEdited(row.freq, row.second, row.separator)}) {
            EXPECT_FALSE(edit.message);
            EXPECT_FALSE(edit.newText);
        }
        EXPECT_EQ(ConvFreq, 14);
        EXPECT_EQ(ConvLambda, 0.25);
    }
}

TEST_F(Converter, BadValuesAreReportedAndWriteNoField) {
    const struct {
        const char* name;
        bool frequencyEdited;
        char separator;
        const char* freq;
        const char* second;
        double expectedFreq;    // what ConvFreq holds afterwards
        double expectedLambda;  // what ConvLambda holds afterwards
    } cases[] = {
        // A frequency that converts is stored before the range test.
        {"frequency 0", true, '.', "0", "0.2500000", 0, 0.25},
        {"negative frequency, metres edited", false, '.', "-7", "5", -7, 0.25},
        {"letter in the metres", false, '.', "14.000", "5a", 14, 0.25},
        {"minus typed first into the metres", false, '.', "14.000", "-", 14, 0.25},
        {"a full stop under a comma locale is a letter", true, ',', "14.5", "0,25", 14, 0.25},
        {"metres overflow", true, '.', "1E-300", "1E10", 1e-300, 1e10},
        {"wavelengths overflow", false, '.', "1E300", "1E300", 1e300, 0.25},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ConvFreq = 14;
        ConvLambda = 0.25;
        const ConverterEdit edit = row.frequencyEdited
                                       ? FrequencyEdited(row.freq, row.second, row.separator)
                                       : LengthEdited(row.freq, row.second, row.separator);
        EXPECT_EQ(edit.message.value_or(""), BadValues);
        EXPECT_FALSE(edit.newText);
        EXPECT_EQ(ConvFreq, row.expectedFreq);
        EXPECT_EQ(ConvLambda, row.expectedLambda);
    }
}

TEST_F(Converter, OpeningWhereTheMetresOverflow) {
    ASSERT_FALSE(PrepareConverterForLength("1E10", "1E-300", '.'));
    const ConverterOpening opening = OpenConverter('.');
    EXPECT_EQ(opening.message.value_or(""), BadValues);
    EXPECT_EQ(opening.LengthField, "");
    EXPECT_EQ(opening.Freq1Field, "0.000");
}

TEST_F(Converter, CommaLocale) {
    ASSERT_FALSE(PrepareConverterForHeight("0,3", "14", ','));
    const ConverterOpening opening = OpenConverter(',');
    EXPECT_EQ(opening.Freq1Field, "14,000");
    EXPECT_EQ(opening.LambdaField, "0,3000000");
    EXPECT_EQ(FrequencyEdited("7", opening.LambdaField, ',').newText.value_or(""), "12,8485714");
    EXPECT_EQ(ConverterOk(',').DField.value_or(""), "0,3000000");
}

}  // namespace
}  // namespace quandrel
