#include "cli/message_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

namespace quandrel {
namespace {

// Every message as scripts meet it: its key and field, its text in Russian
// (as the windows have always shown it) and in English.
struct MessageFacts {
    MessageId id;
    const char* key;
    const char* field;  // nullptr: none
    const char* russian;
    const char* english;
};

const MessageFacts Catalogue[] = {
    {MessageId::LengthRule, "length_rule", "LField", "Неверное значение длины вибратора.",
     "Invalid vibrator length."},
    {MessageId::HeightRule, "height_rule", "DField", "Неверное значение высоты.",
     "Invalid height above ground."},
    {MessageId::AngleRule, "angle_rule", "ThetaField",
     "Неверное значение угла (для реальной земли он должен быть >0, для идеальной >=0, и всегда "
     "<90 град).",
     "Invalid elevation angle (over real ground it must be >0, over ideal ground >=0, and always "
     "<90 deg)."},
    {MessageId::AngleRuleMainPanel, "angle_rule_main_panel", "ThetaField",
     "Неверное значение угла на главной панели (для реальной земли он должен быть >0, для "
     "идеальной >=0, и всегда <90 град).",
     "Invalid elevation angle in the main window (over real ground it must be >0, over ideal "
     "ground >=0, and always <90 deg)."},
    {MessageId::AccuracyRule, "accuracy_rule", "AccuracyField", "Неверное значение точности.",
     "Invalid accuracy."},
    {MessageId::StepRule, "step_rule", "Step0Field",
     "Значение начального шага нужно сделать больше (и он не должен быть =0).",
     "The initial step must be made larger (and it must not be =0)."},
    {MessageId::PermittivityRule, "permittivity_rule", "EPSField", "EPS должно быть больше 1.",
     "EPS must be greater than 1."},
    {MessageId::ConductivityRule, "conductivity_rule", "SigmaField", "Неверное значение Sigma.",
     "Invalid Sigma."},
    {MessageId::FrequencyRule, "frequency_rule", "FreqField", "Неверное значение частоты.",
     "Invalid frequency."},
    {MessageId::SectorStartRule, "sector_start_rule", "Theta0Field",
     "Неверное значение начального угла (должен быть >=0 и <90)",
     "Invalid start angle of the sector (it must be >=0 and <90)"},
    {MessageId::SectorEndRule, "sector_end_rule", "Theta1Field",
     "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)",
     "Invalid end angle of the sector (it must be >0, greater than the start angle and <=90)"},
    {MessageId::GainSearchOutOfRange, "gain_search_out_of_range", nullptr,
     "Максимум не найден. Попробуйте его искать при другом угле возвышения.",
     "Maximum not found. Try searching for it at another elevation angle."},
    {MessageId::GainSearchPassLimit, "gain_search_pass_limit", nullptr,
     "Максимум не найден. Попробуйте увеличить начальный шаг или искать его при другом угле "
     "возвышения.",
     "Maximum not found. Try a larger initial step, or search for it at another elevation "
     "angle."},
    {MessageId::SectorSearchOutOfRange, "sector_search_out_of_range", nullptr,
     "Максимум не найден. Попробуйте его искать в другом секторе углов.",
     "Maximum not found. Try searching for it in another sector of angles."},
    {MessageId::SectorSearchPassLimit, "sector_search_pass_limit", nullptr,
     "Максимум не найден. Попробуйте увеличить начальный шаг или искать его в другом секторе "
     "углов.",
     "Maximum not found. Try a larger initial step, or search for it in another sector of "
     "angles."},
    {MessageId::ConverterValues, "converter_values", nullptr, "Неправильные значения!",
     "Invalid values!"},
    // The design's messages, with the file and what is wrong in it put in
    // ("a.quandrel" and "2" below).
    {MessageId::DesignUnreadable, "design_unreadable", nullptr,
     "Не удалось прочитать файл a.quandrel.", "Could not read the file a.quandrel."},
    {MessageId::DesignIsFolder, "design_is_folder", nullptr,
     "a.quandrel — это папка, а не файл проекта.", "a.quandrel is a folder, not a design file."},
    {MessageId::DesignNotAFile, "design_not_a_file", nullptr,
     "a.quandrel — не обычный файл, в нем не может быть проекта.",
     "a.quandrel is not a regular file and cannot hold a design."},
    {MessageId::DesignTooLarge, "design_too_large", nullptr,
     "Файл a.quandrel больше 1 МиБ: это не проект Quandrel.",
     "The file a.quandrel is larger than 1 MiB: it is not a Quandrel design."},
    {MessageId::DesignNotJson, "design_not_json", nullptr,
     "Файл a.quandrel — не проект Quandrel: в нем не JSON.",
     "The file a.quandrel is not a Quandrel design: it holds no JSON."},
    {MessageId::DesignNotADesign, "design_not_a_design", nullptr,
     "Файл a.quandrel — не проект Quandrel: в нем нет формата quandrel-design.",
     "The file a.quandrel is not a Quandrel design: it is not in the quandrel-design format."},
    {MessageId::DesignLaterVersion, "design_later_version", nullptr,
     "Проект a.quandrel записан в формате версии 2, более новой, чем может прочесть эта версия "
     "Quandrel.",
     "The design a.quandrel is written in format version 2, later than this version of Quandrel "
     "can read."},
    {MessageId::DesignFieldsNotObject, "design_fields_not_object", nullptr,
     "Файл a.quandrel не открыт: fields в нем — не набор полей.",
     "The file a.quandrel was not opened: its fields are not a set of fields."},
    {MessageId::DesignFieldNotText, "design_field_not_text", nullptr,
     "Файл a.quandrel не открыт: поле 2 в нем — не текст.",
     "The file a.quandrel was not opened: its field 2 is not a text."},
    {MessageId::DesignIdealNotBoolean, "design_ideal_not_boolean", nullptr,
     "Файл a.quandrel не открыт: ideal в нем — не true и не false.",
     "The file a.quandrel was not opened: its ideal is neither true nor false."},
    {MessageId::DesignSectorInvalid, "design_sector_invalid", nullptr,
     "Файл a.quandrel не открыт: sector в нем — не сектор углов (два текста, от 0 до 90 "
     "градусов, начальный меньше конечного).",
     "The file a.quandrel was not opened: its sector is not a sector of angles (two texts from 0 "
     "to 90 degrees, the start below the end)."},
    {MessageId::NotComputed, "not_computed", nullptr, "Точка не вычислена: расчет прерван.",
     "Point not computed: the study was cancelled."},
    {MessageId::DivisionByZero, "division_by_zero", nullptr, "Floating point division by zero",
     "Floating point division by zero"},
    {MessageId::InvalidOperation, "invalid_operation", nullptr, "Invalid floating point operation",
     "Invalid floating point operation"},
    {MessageId::Overflow, "overflow", nullptr, "Floating point overflow",
     "Floating point overflow"},
};

std::string Written(MessageId id, const std::string& format, Language language) {
    CliRequest request;
    request.command = "max-efficiency";
    request.format = format;
    std::ostringstream out;
    std::ostringstream err;
    WriteMessage(request, {'.', out, err, false, language}, id, "a.quandrel", "2");
    EXPECT_EQ(out.str(), "");
    return err.str();
}

// Each message alone on a line, or as one json object on one line, with its
// key, its field or null and its text, in either language.
TEST(MessageOutput, EveryMessageAsTextAndAsAJsonObject) {
    for (int i = 0; i <= static_cast<int>(MessageId::Overflow); ++i) {
        const MessageId id = static_cast<MessageId>(i);
        const auto facts = std::find_if(std::begin(Catalogue), std::end(Catalogue),
                                        [id](const MessageFacts& f) { return f.id == id; });
        ASSERT_NE(facts, std::end(Catalogue)) << MessageKey(id);
        SCOPED_TRACE(facts->key);
        for (const auto& [language, text] : {std::pair{Language::Russian, facts->russian},
                                             std::pair{Language::English, facts->english}}) {
            EXPECT_EQ(Written(id, "", language), std::string(text) + "\n");
            EXPECT_EQ(Written(id, "text", language), std::string(text) + "\n");
            const std::string json = Written(id, "json", language);
            ASSERT_FALSE(json.empty());
            EXPECT_EQ(json.find('\n'), json.size() - 1);
            const nlohmann::json field =
                facts->field == nullptr ? nlohmann::json() : nlohmann::json(facts->field);
            EXPECT_EQ(nlohmann::json::parse(json),
                      (nlohmann::json{
                          {"command", "max-efficiency"},
                          {"error", {{"id", facts->key}, {"field", field}, {"message", text}}}}));
        }
    }
}

}  // namespace
}  // namespace quandrel
