#include "commands/design_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/number_text.h"
#include "platform/whole_file.h"

namespace quandrel {

const char* const DesignFormat = "quandrel-design";

namespace {

using json = nlohmann::json;

DesignRefusal Refused(MessageId message, std::string detail = {}) {
    return {message, std::move(detail)};
}

// A text a field can hold: no control characters, which no field takes from
// the keyboard either.
bool IsFieldText(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// The document as parsed, or why there is none: bytes that are no json, or
// json nested deeper than any design, which is refused as the parser reaches
// that depth, before anything so deep is built.
std::variant<json, DesignRefusal> ParsedDocument(std::string_view bytes) {
    constexpr int DeepestDesign = 64;
    bool tooDeep = false;
    const json::parser_callback_t depthGuard = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth > DeepestDesign) tooDeep = true;
        return !tooDeep;
    };
    try {
        json document = json::parse(bytes.begin(), bytes.end(), depthGuard);
        if (tooDeep) return Refused(MessageId::DesignNotADesign);
        return document;
    } catch (const json::exception&) {
        return Refused(MessageId::DesignNotJson);
    }
}

std::optional<DesignRefusal> ReadFields(const json& document, Design& design) {
    const auto fields = document.find("fields");
    if (fields == document.end()) return std::nullopt;
    if (!fields->is_object()) return Refused(MessageId::DesignFieldsNotObject);
    for (const InputField& field : InputFields()) {
        const auto text = fields->find(field.objectName);
        if (text == fields->end()) continue;
        if (!text->is_string() || !IsFieldText(text->get<std::string>())) {
            return Refused(MessageId::DesignFieldNotText, field.objectName);
        }
        design.fields.emplace_back(field.rule, text->get<std::string>());
    }
    return std::nullopt;
}

std::optional<DesignRefusal> ReadSector(const json& document, Design& design) {
    const auto sector = document.find("sector");
    if (sector == document.end()) return std::nullopt;
    const DesignRefusal invalid = Refused(MessageId::DesignSectorInvalid);
    if (!sector->is_array() || sector->size() != 2 || !(*sector)[0].is_string() ||
        !(*sector)[1].is_string()) {
        return invalid;
    }
    const std::string theta0 = (*sector)[0].get<std::string>();
    const std::string theta1 = (*sector)[1].get<std::string>();
    const SectorCheck check = CheckSector({theta0, theta1}, '.');
    if (check.failure) return invalid;
    design.sector = Design::Sector{theta0, theta1, check.theta0Degrees, check.theta1Degrees};
    return std::nullopt;
}

}  // namespace

std::variant<Design, DesignRefusal> ParseDesign(std::string_view bytes) {
    if (bytes.size() > DesignFileLimit) return Refused(MessageId::DesignTooLarge);
    const std::variant<json, DesignRefusal> parsed = ParsedDocument(bytes);
    if (const DesignRefusal* refusal = std::get_if<DesignRefusal>(&parsed)) return *refusal;
    const json& document = std::get<json>(parsed);
    const DesignRefusal notADesign = Refused(MessageId::DesignNotADesign);
    if (!document.is_object()) return notADesign;
    const auto format = document.find("format");
    const auto version = document.find("version");
    if (format == document.end() || *format != DesignFormat || version == document.end() ||
        !version->is_number_integer() || *version < 1) {
        return notADesign;
    }
    if (*version > DesignVersion) {
        return Refused(MessageId::DesignLaterVersion, version->dump());
    }
    Design design;
    if (const auto refusal = ReadFields(document, design)) return *refusal;
    if (const auto ideal = document.find("ideal"); ideal != document.end()) {
        if (!ideal->is_boolean()) return Refused(MessageId::DesignIdealNotBoolean);
        design.ideal = ideal->get<bool>();
    }
    if (const auto refusal = ReadSector(document, design)) return *refusal;
    return design;
}

std::variant<Design, DesignRefusal> ReadDesignFile(const std::string& path) {
    const auto bytes = ReadWholeFile(path, DesignFileLimit);
    if (const FileReadFault* fault = std::get_if<FileReadFault>(&bytes)) {
        switch (*fault) {
            case FileReadFault::Unreadable:
                return Refused(MessageId::DesignUnreadable);
            case FileReadFault::Folder:
                return Refused(MessageId::DesignIsFolder);
            case FileReadFault::NotAFile:
                return Refused(MessageId::DesignNotAFile);
            case FileReadFault::TooLarge:
                return Refused(MessageId::DesignTooLarge);
        }
    }
    return ParseDesign(std::get<std::string>(bytes));
}

std::string DesignText(const MainWindowTexts& texts, double SectorTheta0, double SectorTheta1,
                       char decimalSeparator) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const InputField& field : InputFields()) {
        fields[field.objectName] = SwapFullStopWith(texts.*field.text, decimalSeparator);
    }
    const nlohmann::ordered_json design = {
        {"format", DesignFormat},
        {"version", DesignVersion},
        {"fields", fields},
        {"ideal", texts.IdealGNDCheckBox},
        {"sector", {FormatGeneral(SectorTheta0, '.'), FormatGeneral(SectorTheta1, '.')}},
    };
    return design.dump(2) + "\n";
}

void ApplyDesignTexts(const Design& design, MainWindowTexts& texts, char decimalSeparator) {
    for (const auto& [rule, text] : design.fields) {
        texts.*FieldOf(rule).text = SwapFullStopWith(text, decimalSeparator);
    }
    if (design.ideal) texts.IdealGNDCheckBox = *design.ideal;
}

}  // namespace quandrel
