#include "commands/language.h"

#include <cstdlib>
#include <iterator>

namespace quandrel {

namespace {

struct LanguageFacts {
    Language language;
    const char* code;
    const char* ownName;
};

const LanguageFacts Languages[] = {
    {Language::Russian, "ru", "Русский"},
    {Language::English, "en", "English"},
};

const LanguageFacts& FactsOf(Language language) {
    for (const LanguageFacts& facts : Languages) {
        if (facts.language == language) return facts;
    }
    return Languages[0];
}

// "ru or en": the codes a value may be, as quandrel-cli's help lists them.
std::string CodesInWords() {
    std::string words;
    for (std::size_t i = 0; i < std::size(Languages); ++i) {
        words += (i == 0 ? "" : i + 1 == std::size(Languages) ? " or " : ", ");
        words += Languages[i].code;
    }
    return words;
}

LanguageRequest Named(const std::string& where, const std::string& value) {
    if (const std::optional<Language> language = LanguageNamed(value)) return {language, {}};
    return {std::nullopt,
            where + " is " + CodesInWords() + ", not " + (value.empty() ? "empty" : value)};
}

}  // namespace

const std::vector<Language>& AllLanguages() {
    static const std::vector<Language> all = [] {
        std::vector<Language> languages;
        for (const LanguageFacts& facts : Languages) languages.push_back(facts.language);
        return languages;
    }();
    return all;
}

const char* LanguageCode(Language language) {
    return FactsOf(language).code;
}

std::optional<Language> LanguageNamed(std::string_view code) {
    for (const LanguageFacts& facts : Languages) {
        if (code == facts.code) return facts.language;
    }
    return std::nullopt;
}

const char* LanguageOwnName(Language language) {
    return FactsOf(language).ownName;
}

LanguageRequest RequestedLanguage(const std::optional<std::string>& option) {
    if (option) return Named("--lang", *option);
    const char* variable = std::getenv("QUANDREL_LANG");
    if (variable == nullptr || *variable == '\0') return {};
    return Named("QUANDREL_LANG", variable);
}

}  // namespace quandrel
