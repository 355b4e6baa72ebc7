#include "commands/converter.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/program_state.h"
#include "fresh_program_state.h"
#include "message_texts.h"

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
        const std::optional<MessageId> message =
            row.fromHeight ? PrepareConverterForHeight(row.fieldText, row.freqText, '.')
                           : PrepareConverterForLength(row.fieldText, row.freqText, '.');
        EXPECT_EQ(TextOr(message), row.expectedMessage);
        const char* expectedTarget =
            !row.expectedMessage.empty() ? "" : (row.fromHeight ? "DField" : "LField");
        EXPECT_EQ(ConvTarget, expectedTarget);
    }
}

TEST_F(Converter, OpenEditAndWriteBack) {
    ASSERT_FALSE(PrepareConverterForLength("25E-2", "14", '.'));
    ConverterOpening opening = OpenConverter('.');
    EXPECT_EQ(opening.Freq1Field, "14.000");
    EXPECT_EQ(opening.LengthField, "5.3535714");
    EXPECT_EQ(opening.LambdaField, "0.2500000");
    EXPECT_FALSE(opening.message);
    ConverterShown& shown = opening.shown;

    // Filling LengthField runs its change handler: the metres the converter
    // wrote stand for the wavelengths they came from.
    const ConverterEdit filled = LengthEdited(opening.Freq1Field, opening.LengthField, shown, '.');
    EXPECT_EQ(filled.LambdaField.value_or(""), "0.2500000");

    // OK at once: nothing was edited, nothing is written back.
    const ConverterWriteBack untouched =
        ConverterOk({opening.Freq1Field, opening.LengthField, opening.LambdaField}, shown, '.');
    EXPECT_FALSE(untouched.message);
    EXPECT_FALSE(untouched.FreqField);
    EXPECT_FALSE(untouched.LField);
    EXPECT_FALSE(untouched.DField);

    // A new frequency keeps the wavelengths and moves the metres.
    const ConverterEdit seven =
        FrequencyEdited({"7", opening.LengthField, "0.2500000"}, shown, '.');
    EXPECT_EQ(seven.LengthField.value_or(""), "10.7071429");
    EXPECT_EQ(ConvFreq, 7);
    const ConverterEdit metres = LengthEdited("7", "10.7071429", shown, '.');
    EXPECT_EQ(metres.LambdaField.value_or(""), "0.2500000");
    EXPECT_EQ(ConvLambda, 0.25);
    const ConverterWriteBack ok = ConverterOk({"7", "10.7071429", "0.2500000"}, shown, '.');
    EXPECT_EQ(ok.FreqField.value_or(""), "7.000");
    EXPECT_EQ(ok.LField.value_or(""), "0.2500000");
    EXPECT_FALSE(ok.DField);
}

// While the wavelengths are blank (the metres typed last gave none), a new
// frequency converts the metres on screen: 0 MHz, then 10 m, then 7 MHz shows
// and writes back the wavelengths of 10 m at 7 MHz.
TEST_F(Converter, ANewFrequencyConvertsTheMetresWhileTheWavelengthsAreBlank) {
    ASSERT_FALSE(PrepareConverterForLength("25E-2", "14", '.'));
    ConverterOpening opening = OpenConverter('.');
    ConverterShown& shown = opening.shown;
    LengthEdited(opening.Freq1Field, opening.LengthField, shown, '.');

    const ConverterEdit zero =
        FrequencyEdited({"0", opening.LengthField, opening.LambdaField}, shown, '.');
    EXPECT_EQ(zero.LengthField.value_or("not written"), "");
    const ConverterEdit metres = LengthEdited("0", "10", shown, '.');
    EXPECT_EQ(metres.LambdaField.value_or("not written"), "");

    const ConverterEdit seven = FrequencyEdited({"7", "10", ""}, shown, '.');
    EXPECT_FALSE(seven.LengthField);
    EXPECT_EQ(seven.LambdaField.value_or(""), "0.2334890");  // 10 * 7 / 299.8
    const ConverterWriteBack ok = ConverterOk({"7", "10", "0.2334890"}, shown, '.');
    EXPECT_EQ(ok.FreqField.value_or(""), "7.000");
    EXPECT_EQ(ok.LField.value_or(""), "0.2334890");
}

// The converter shows 14.0745 MHz as 14.075 and a quarter wave as 5.3252336 m;
// neither rounding may reach a value the user did not edit.
TEST_F(Converter, RoundedTextsStandForTheirFullValues) {
    ASSERT_FALSE(PrepareConverterForLength("0.25", "14.0745", '.'));
    ConverterOpening opening = OpenConverter('.');
    ConverterShown& shown = opening.shown;
    EXPECT_EQ(opening.Freq1Field, "14.075");
    LengthEdited(opening.Freq1Field, opening.LengthField, shown, '.');
    EXPECT_EQ(ConvFreq, 14.0745);
    EXPECT_EQ(ConvLambda, 0.25);
    const ConverterTexts asOpened{opening.Freq1Field, opening.LengthField, opening.LambdaField};
    const ConverterWriteBack untouched = ConverterOk(asOpened, shown, '.');
    EXPECT_FALSE(untouched.FreqField);
    EXPECT_FALSE(untouched.LField);

    // Typed metres convert at the full frequency; the frequency stays unwritten.
    const ConverterEdit typed = LengthEdited(opening.Freq1Field, "10", shown, '.');
    EXPECT_EQ(typed.LambdaField.value_or(""), "0.4694630");  // 10 * 14.0745 / 299.8
    const ConverterWriteBack metresOnly =
        ConverterOk({opening.Freq1Field, "10", "0.4694630"}, shown, '.');
    EXPECT_FALSE(metresOnly.FreqField);
    EXPECT_EQ(metresOnly.LField.value_or(""), "0.4694630");

    // Typing back the metres shown at opening brings back the length handed over.
    LengthEdited(opening.Freq1Field, opening.LengthField, shown, '.');
    EXPECT_EQ(ConvLambda, 0.25);
    EXPECT_FALSE(ConverterOk(asOpened, shown, '.').LField);

    // A typed frequency is written back with all its digits, the length held
    // with the digits it has.
    ConvLambda = 0.123456789;
    shown.lambdaFromTypedMetres = false;
    FrequencyEdited({"7.0745", "10", "0.1234568"}, shown, '.');
    const ConverterWriteBack typedFrequency =
        ConverterOk({"7.0745", shown.metres, "0.1234568"}, shown, '.');
    EXPECT_EQ(typedFrequency.FreqField.value_or(""), "7.0745");
    EXPECT_EQ(typedFrequency.LField.value_or(""), "0.123456789");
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
    // The frequency as typed differs from the one the converter opened with.
    ConverterShown shown;
    shown.openedFreq = "7.000";
    for (const auto& row : cases) {
        SCOPED_TRACE(row.target);
        ConvTarget = row.target;
        const ConverterWriteBack ok = ConverterOk({"14", "6.4242857", "0.3000000"}, shown, '.');
        EXPECT_EQ(ok.FreqField.value_or(""), "14.000");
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
        ConverterShown shown;
        for (const ConverterEdit& edit :
             {FrequencyEdited({row.freq, row.second, row.second}, shown, row.separator),
              LengthEdited(row.freq, row.second, shown, row.separator)}) {
            EXPECT_FALSE(edit.LengthField);
            EXPECT_FALSE(edit.LambdaField);
        }
        EXPECT_EQ(ConvFreq, 14);
        EXPECT_EQ(ConvLambda, 0.25);
    }
}

// No message while typing: the field computed from bad texts goes blank.
TEST_F(Converter, BadValuesBlankTheComputedField) {
    const struct {
        const char* name;
        bool frequencyEdited;
        char separator;
        const char* freq;
        const char* second;
        double expectedFreq;  // what ConvFreq holds afterwards
    } cases[] = {
        // A frequency that converts is stored before the range test.
        {"frequency 0", true, '.', "0", "0.2500000", 0},
        {"frequency 0 and the separator", true, '.', "0.", "0.2500000", 0},
        {"negative frequency, metres edited", false, '.', "-7", "5", -7},
        {"letter in the metres", false, '.', "14.000", "5a", 14},
        {"minus typed first into the metres", false, '.', "14.000", "-", 14},
        {"negative metres", false, '.', "14.000", "-5", 14},
        {"a full stop under a comma locale is a letter", true, ',', "14.5", "0,25", 14},
        {"metres overflow", true, '.', "1E-307", "0.2500000", 1e-307},
        {"wavelengths overflow", false, '.', "1E300", "1E300", 1e300},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ConvFreq = 14;
        ConvLambda = 0.25;
        ConverterShown shown;
        const ConverterEdit edit =
            row.frequencyEdited ? FrequencyEdited({row.freq, "", row.second}, shown, row.separator)
                                : LengthEdited(row.freq, row.second, shown, row.separator);
        const std::optional<std::string>& computed =
            row.frequencyEdited ? edit.LengthField : edit.LambdaField;
        EXPECT_EQ(computed.value_or("not written"), "");
        EXPECT_EQ(ConvFreq, row.expectedFreq);
        EXPECT_EQ(ConvLambda, 0.25);
    }
}

// OK reports texts that give no valid conversion and writes nothing.
TEST_F(Converter, OkRefusesWhatDoesNotConvert) {
    ASSERT_FALSE(PrepareConverterForLength("25E-2", "14", '.'));
    const ConverterOpening opening = OpenConverter('.');
    const struct {
        const char* name;
        ConverterTexts texts;
    } cases[] = {
        {"frequency 0", {"0", "", "0.2500000"}},
        {"frequency cleared", {"", "5.3535714", "0.2500000"}},
        {"frequency a lone separator", {".", "5.3535714", "0.2500000"}},
        {"negative frequency", {"-7", "5.3535714", "0.2500000"}},
        {"metres cleared", {"14.000", "", "0.2500000"}},
        {"negative metres", {"14.000", "-5", ""}},
        {"letters in the metres", {"14.000", "5a", ""}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const ConverterWriteBack ok = ConverterOk(row.texts, opening.shown, '.');
        EXPECT_EQ(TextOr(ok.message), BadValues);
        EXPECT_FALSE(ok.FreqField);
        EXPECT_FALSE(ok.LField);
    }
}

TEST_F(Converter, OpeningWhereTheMetresOverflow) {
    ASSERT_FALSE(PrepareConverterForLength("1E10", "1E-300", '.'));
    const ConverterOpening opening = OpenConverter('.');
    EXPECT_EQ(TextOr(opening.message), BadValues);
    EXPECT_EQ(opening.LengthField, "");
    EXPECT_EQ(opening.Freq1Field, "0.000");
}

TEST_F(Converter, CommaLocale) {
    ASSERT_FALSE(PrepareConverterForHeight("0,3", "14", ','));
    ConverterOpening opening = OpenConverter(',');
    EXPECT_EQ(opening.Freq1Field, "14,000");
    EXPECT_EQ(opening.LambdaField, "0,3000000");
    const ConverterEdit seven =
        FrequencyEdited({"7", opening.LengthField, opening.LambdaField}, opening.shown, ',');
    EXPECT_EQ(seven.LengthField.value_or(""), "12,8485714");
    const ConverterWriteBack ok = ConverterOk({"7", "12,8485714", "0,3000000"}, opening.shown, ',');
    EXPECT_EQ(ok.FreqField.value_or(""), "7,000");
    EXPECT_EQ(ok.DField.value_or(""), "0,3000000");
}

}  // namespace
}  // namespace quandrel
