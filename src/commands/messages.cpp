#include "commands/messages.h"

#include <cstring>

#include "commands/message_translations.h"

// Qt's translation tools find the texts by this mark: the context, the source
// text and the message's key as its disambiguation, so that a translation
// belongs to the id. This layer links no Qt; the mark is spelled as Qt's.
#define QT_TRANSLATE_NOOP3(scope, x, comment) \
    { x, comment }

namespace quandrel {

const char* const MessageContext = "quandrel::Message";

namespace {

struct MarkedText {
    const char* text;
    const char* key;
};

struct MessageEntry {
    MessageId id;
    const char* field;
    MarkedText marked;
};

const MessageEntry Messages[] = {
    {MessageId::LengthRule, "LField",
     QT_TRANSLATE_NOOP3("quandrel::Message", "Неверное значение длины вибратора.", "length_rule")},
    {MessageId::HeightRule, "DField",
     QT_TRANSLATE_NOOP3("quandrel::Message", "Неверное значение высоты.", "height_rule")},
    {MessageId::AngleRule, "ThetaField",
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Неверное значение угла (для реальной земли он должен быть >0, для "
                        "идеальной >=0, и всегда <90 град).",
                        "angle_rule")},
    {MessageId::AngleRuleMainPanel, "ThetaField",
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Неверное значение угла на главной панели (для реальной земли он должен "
                        "быть >0, для идеальной >=0, и всегда <90 град).",
                        "angle_rule_main_panel")},
    {MessageId::AccuracyRule, "AccuracyField",
     QT_TRANSLATE_NOOP3("quandrel::Message", "Неверное значение точности.", "accuracy_rule")},
    {MessageId::StepRule, "Step0Field",
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Значение начального шага нужно сделать больше (и он не должен быть =0).",
                        "step_rule")},
    {MessageId::PermittivityRule, "EPSField",
     QT_TRANSLATE_NOOP3("quandrel::Message", "EPS должно быть больше 1.", "permittivity_rule")},
    {MessageId::ConductivityRule, "SigmaField",
     QT_TRANSLATE_NOOP3("quandrel::Message", "Неверное значение Sigma.", "conductivity_rule")},
    {MessageId::FrequencyRule, "FreqField",
     QT_TRANSLATE_NOOP3("quandrel::Message", "Неверное значение частоты.", "frequency_rule")},
    {MessageId::SectorStartRule, "Theta0Field",
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Неверное значение начального угла (должен быть >=0 и <90)",
                        "sector_start_rule")},
    {MessageId::SectorEndRule, "Theta1Field",
     QT_TRANSLATE_NOOP3(
         "quandrel::Message",
         "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)",
         "sector_end_rule")},
    {MessageId::GainSearchOutOfRange, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Максимум не найден. Попробуйте его искать при другом угле возвышения.",
                        "gain_search_out_of_range")},
    {MessageId::GainSearchPassLimit, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Максимум не найден. Попробуйте увеличить начальный шаг или искать его "
                        "при другом угле возвышения.",
                        "gain_search_pass_limit")},
    {MessageId::SectorSearchOutOfRange, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Максимум не найден. Попробуйте его искать в другом секторе углов.",
                        "sector_search_out_of_range")},
    {MessageId::SectorSearchPassLimit, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Максимум не найден. Попробуйте увеличить начальный шаг или искать его в "
                        "другом секторе углов.",
                        "sector_search_pass_limit")},
    {MessageId::ConverterValues, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Неправильные значения!", "converter_values")},
    {MessageId::DesignUnreadable, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Не удалось прочитать файл %1.", "design_unreadable")},
    {MessageId::DesignIsFolder, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "%1 — это папка, а не файл проекта.",
                        "design_is_folder")},
    {MessageId::DesignNotAFile, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "%1 — не обычный файл, в нем не может быть проекта.",
                        "design_not_a_file")},
    {MessageId::DesignTooLarge, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Файл %1 больше 1 МиБ: это не проект Quandrel.",
                        "design_too_large")},
    {MessageId::DesignNotJson, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Файл %1 — не проект Quandrel: в нем не JSON.",
                        "design_not_json")},
    {MessageId::DesignNotADesign, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Файл %1 — не проект Quandrel: в нем нет формата quandrel-design.",
                        "design_not_a_design")},
    {MessageId::DesignLaterVersion, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Проект %1 записан в формате версии %2, более новой, чем может прочесть "
                        "эта версия Quandrel.",
                        "design_later_version")},
    {MessageId::DesignFieldsNotObject, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Файл %1 не открыт: fields в нем — не набор полей.",
                        "design_fields_not_object")},
    {MessageId::DesignFieldNotText, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Файл %1 не открыт: поле %2 в нем — не текст.",
                        "design_field_not_text")},
    {MessageId::DesignIdealNotBoolean, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Файл %1 не открыт: ideal в нем — не true и не false.",
                        "design_ideal_not_boolean")},
    {MessageId::DesignSectorInvalid, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message",
                        "Файл %1 не открыт: sector в нем — не сектор углов (два текста, от 0 до 90 "
                        "градусов, начальный меньше конечного).",
                        "design_sector_invalid")},
    {MessageId::NotComputed, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Точка не вычислена: расчет прерван.",
                        "not_computed")},
    {MessageId::DivisionByZero, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Floating point division by zero",
                        "division_by_zero")},
    {MessageId::InvalidOperation, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Invalid floating point operation",
                        "invalid_operation")},
    {MessageId::Overflow, nullptr,
     QT_TRANSLATE_NOOP3("quandrel::Message", "Floating point overflow", "overflow")},
};

const MessageEntry& Entry(MessageId id) {
    for (const MessageEntry& entry : Messages) {
        if (entry.id == id) return entry;
    }
    return Messages[0];
}

}  // namespace

const char* MessageKey(MessageId id) {
    return Entry(id).marked.key;
}

const char* MessageField(MessageId id) {
    return Entry(id).field;
}

const char* MessageText(MessageId id) {
    return Entry(id).marked.text;
}

const char* MessageText(MessageId id, Language language) {
    if (language == Language::Russian) return MessageText(id);
    const char* code = LanguageCode(language);
    for (const MessageTranslation* t = MessageTranslations; t->language != nullptr; ++t) {
        if (std::strcmp(t->language, code) == 0 && std::strcmp(t->key, MessageKey(id)) == 0)
            return t->text;
    }
    return MessageText(id);
}

std::string MessageTextWith(MessageId id, Language language, std::string_view first,
                            std::string_view second) {
    const std::string_view text = MessageText(id, language);
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            filled += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

MessageId FaultMessage(FloatingPointFaultKind kind) {
    switch (kind) {
        case FloatingPointFaultKind::DivisionByZero:
            return MessageId::DivisionByZero;
        case FloatingPointFaultKind::InvalidOperation:
            return MessageId::InvalidOperation;
        case FloatingPointFaultKind::Overflow:
            return MessageId::Overflow;
    }
    return MessageId::InvalidOperation;
}

}  // namespace quandrel
