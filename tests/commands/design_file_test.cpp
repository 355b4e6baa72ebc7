#include "commands/design_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace quandrel {
namespace {

// Every field typed as a user might, the box ticked, a sector of fractions.
MainWindowTexts TypedTexts(char separator) {
    MainWindowTexts texts;
    const std::string c(1, separator);
    texts.LField = "0" + c + "4960512";
    texts.DField = " 12" + c + "5 ";
    texts.ThetaField = "7";
    texts.Step0Field = "-1E-1";
    texts.AccuracyField = "1e-6";
    texts.FreqField = "14" + c + "0745";
    texts.EPSField = "x";  // refused by its rule, kept as typed all the same
    texts.SigmaField = "";
    texts.IdealGNDCheckBox = true;
    return texts;
}

void ExpectSameTexts(const MainWindowTexts& actual, const MainWindowTexts& expected) {
    for (const InputField& field : InputFields()) {
        EXPECT_EQ(actual.*field.text, expected.*field.text) << field.objectName;
    }
    EXPECT_EQ(actual.IdealGNDCheckBox, expected.IdealGNDCheckBox);
}

Design Parsed(const std::string& bytes) {
    const auto outcome = ParseDesign(bytes);
    if (const auto* refusal = std::get_if<DesignRefusal>(&outcome)) {
        ADD_FAILURE() << "refused: " << MessageKey(refusal->message);
        return {};
    }
    return std::get<Design>(outcome);
}

// Saved and opened again, each text comes back as it was typed, the box and
// the sector too.
TEST(DesignFile, SavedAndOpenedTextForText) {
    const MainWindowTexts typed = TypedTexts('.');
    const Design design = Parsed(DesignText(typed, 12.5, 40.25, '.'));
    MainWindowTexts opened;
    ApplyDesignTexts(design, opened, '.');
    ExpectSameTexts(opened, typed);
    ASSERT_TRUE(design.sector);
    EXPECT_EQ(design.sector->theta0Degrees, 12.5);
    EXPECT_EQ(design.sector->theta1Degrees, 40.25);
    EXPECT_EQ(design.sector->theta0Text, "12.5");
}

// The file keeps a full stop for the decimal separator: what was typed under a
// comma locale opens under a full-stop locale with the full stop, and the
// other way round, reading as the same numbers (and a text one rule refused
// refused still); opened under the locale it was saved in, it is the text typed.
TEST(DesignFile, TheSeparatorFollowsTheLocale) {
    for (const auto& [saved, opened] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
        SCOPED_TRACE(std::string("saved with ") + saved + ", opened with " + opened);
        MainWindowTexts typed = TypedTexts(saved);
        typed.ThetaField = std::string("13") + opened + "5";  // no number where it was typed
        const std::string bytes = DesignText(typed, 0, 20, saved);
        const nlohmann::json stored = nlohmann::json::parse(bytes);
        EXPECT_EQ(stored.at("fields").at("LField"), "0.4960512");
        EXPECT_EQ(stored.at("fields").at("FreqField"), "14.0745");
        // Stored with a comma: what its locale would not read as a number.
        EXPECT_EQ(stored.at("fields").at("ThetaField"), "13,5");

        MainWindowTexts elsewhere;
        ApplyDesignTexts(Parsed(bytes), elsewhere, opened);
        EXPECT_EQ(elsewhere.LField, std::string("0") + opened + "4960512");
        for (const InputField& field : InputFields()) {
            SCOPED_TRACE(field.objectName);
            const InputCheck there =
                ApplyInputRules(typed, {field.rule}, AngleWording::MainWindow, saved);
            const InputCheck here =
                ApplyInputRules(elsewhere, {field.rule}, AngleWording::MainWindow, opened);
            EXPECT_EQ(there.failure, here.failure);
            for (double ValidatedInputs::*value :
                 {&ValidatedInputs::kL, &ValidatedInputs::kH, &ValidatedInputs::theta,
                  &ValidatedInputs::accuracy, &ValidatedInputs::step, &ValidatedInputs::eps,
                  &ValidatedInputs::sigma, &ValidatedInputs::f}) {
                EXPECT_EQ(there.inputs.*value, here.inputs.*value);
            }
        }
        MainWindowTexts back;
        ApplyDesignTexts(Parsed(bytes), back, saved);
        ExpectSameTexts(back, typed);
    }
}

// The file as the design's format gives it, key for key.
TEST(DesignFile, WrittenInTheDesignFormat) {
    const nlohmann::json written = nlohmann::json::parse(DesignText(MainWindowTexts{}, 0, 20, '.'));
    const nlohmann::json documented =
        nlohmann::json::parse(R"({"format": "quandrel-design", "version": 1,
 "fields": {"LField": "25E-2", "DField": "3E-1", "ThetaField": "13",
            "FreqField": "14", "EPSField": "13", "SigmaField": "5E-3",
            "Step0Field": "1E-1", "AccuracyField": "1E-5"},
 "ideal": false,
 "sector": ["0", "20"]})");
    EXPECT_EQ(written, documented);
}

// A part left out keeps what the window shows; unknown keys are passed over.
TEST(DesignFile, PartsLeftOutAndUnknownKeys) {
    const Design design = Parsed(
        R"({"format": "quandrel-design", "version": 1, "comment": {"by": "me"},
            "fields": {"DField": "5", "Notes": 3}, "colour": [1, 2]})");
    ASSERT_EQ(design.fields.size(), 1u);
    EXPECT_FALSE(design.ideal);
    EXPECT_FALSE(design.sector);
    MainWindowTexts texts;
    texts.LField = "0.5";
    ApplyDesignTexts(design, texts, ',');
    EXPECT_EQ(texts.DField, "5");
    EXPECT_EQ(texts.LField, "0.5");
    EXPECT_EQ(Parsed(R"({"version": 1, "format": "quandrel-design"})").fields.size(), 0u);
}

// Everything that is not a design, each with its own message.
TEST(DesignFile, WhatIsNotADesignIsRefusedWithItsMessage) {
    const std::string head = R"({"format": "quandrel-design", "version": 1, )";
    const struct {
        const char* name;
        std::string bytes;
        MessageId expected;
        std::string detail = {};
    } cases[] = {
        {"empty", "", MessageId::DesignNotJson},
        {"cut short", head, MessageId::DesignNotJson},
        {"binary junk",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         MessageId::DesignNotJson},
        {"text", "LField=0.25", MessageId::DesignNotJson},
        {"not UTF-8", head + "\"fields\": {\"LField\": \"0.25\xff\"}}", MessageId::DesignNotJson},
        {"an array", "[1, 2]", MessageId::DesignNotADesign},
        {"another format", R"({"format": "nec", "version": 1})", MessageId::DesignNotADesign},
        {"no format", R"({"version": 1})", MessageId::DesignNotADesign},
        {"no version", R"({"format": "quandrel-design"})", MessageId::DesignNotADesign},
        {"version as text", R"({"format": "quandrel-design", "version": "1"})",
         MessageId::DesignNotADesign},
        {"version 0", R"({"format": "quandrel-design", "version": 0})",
         MessageId::DesignNotADesign},
        {"version 1.5", R"({"format": "quandrel-design", "version": 1.5})",
         MessageId::DesignNotADesign},
        {"a later version", R"({"format": "quandrel-design", "version": 2, "fields": 7})",
         MessageId::DesignLaterVersion, "2"},
        {"fields a list", head + R"("fields": ["25E-2"]})", MessageId::DesignFieldsNotObject},
        {"a field a number", head + R"("fields": {"LField": "1", "DField": 0.3}})",
         MessageId::DesignFieldNotText, "DField"},
        {"a field null", head + R"("fields": {"SigmaField": null}})", MessageId::DesignFieldNotText,
         "SigmaField"},
        {"a field with a tab", head + R"("fields": {"ThetaField": "1\t3"}})",
         MessageId::DesignFieldNotText, "ThetaField"},
        {"ideal as text", head + R"("ideal": "true"})", MessageId::DesignIdealNotBoolean},
        {"a sector of one", head + R"("sector": ["0"]})", MessageId::DesignSectorInvalid},
        {"a sector of numbers", head + R"("sector": [0, 20]})", MessageId::DesignSectorInvalid},
        {"a sector backwards", head + R"("sector": ["20", "10"]})", MessageId::DesignSectorInvalid},
        {"a sector past the zenith", head + R"("sector": ["0", "95"]})",
         MessageId::DesignSectorInvalid},
        {"a sector with a comma", head + R"("sector": ["0", "2,5"]})",
         MessageId::DesignSectorInvalid},
        {"nested past any design",
         head + R"("x": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         MessageId::DesignNotADesign},
        {"too large", head + R"("x": ")" + std::string(DesignFileLimit, ' ') + "\"}",
         MessageId::DesignTooLarge},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto outcome = ParseDesign(row.bytes);
        ASSERT_TRUE(std::holds_alternative<DesignRefusal>(outcome));
        const DesignRefusal& refusal = std::get<DesignRefusal>(outcome);
        EXPECT_EQ(MessageKey(refusal.message), std::string(MessageKey(row.expected)));
        EXPECT_EQ(refusal.detail, row.detail);
    }
}

std::string TempPath(const char* name) {
    return ::testing::TempDir() + "design-file-" + std::to_string(getpid()) + "-" + name;
}

// Only a regular file of at most 1 MiB is read; a folder, a device or a pipe
// (which is not waited on) is refused for what it is.
TEST(DesignFile, ReadsOnlyARegularFileOfAtMostTheLimit) {
    const std::string design = TempPath("a.quandrel");
    std::ofstream(design) << DesignText(MainWindowTexts{}, 0, 20, '.');
    EXPECT_TRUE(std::holds_alternative<Design>(ReadDesignFile(design)));

    const std::string large = TempPath("large.quandrel");
    std::ofstream(large) << std::string(DesignFileLimit + 1, ' ');
    const std::string limit = TempPath("limit.quandrel");
    std::ofstream(limit) << std::string(DesignFileLimit, ' ');
    const std::string pipe = TempPath("pipe.quandrel");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const struct {
        std::string path;
        MessageId expected;
    } cases[] = {
        {TempPath("missing.quandrel"), MessageId::DesignUnreadable},
        {design + "/inside", MessageId::DesignUnreadable},
        {::testing::TempDir(), MessageId::DesignIsFolder},
        {"/dev/null", MessageId::DesignNotAFile},
        {pipe, MessageId::DesignNotAFile},
        {large, MessageId::DesignTooLarge},
        {limit, MessageId::DesignNotJson},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        const auto outcome = ReadDesignFile(row.path);
        ASSERT_TRUE(std::holds_alternative<DesignRefusal>(outcome));
        EXPECT_EQ(MessageKey(std::get<DesignRefusal>(outcome).message),
                  std::string(MessageKey(row.expected)));
    }
    for (const std::string& path : {design, large, limit, pipe}) std::remove(path.c_str());
}

}  // namespace
}  // namespace quandrel
