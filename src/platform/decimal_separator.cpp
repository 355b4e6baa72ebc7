#include "platform/decimal_separator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/decimal_separator_table.h"

namespace quandrel {

namespace {

constexpr char FullStop = '.';

std::string_view Named(const char* value) {
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The parts of a locale name, case as the table spells them; empty where absent.
struct LocaleParts {
    std::string language;
    std::string script;
    std::string territory;
};

std::string Cased(std::string_view tag, bool upper) {
    std::string cased(tag);
    for (char& c : cased) {
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
    }
    return cased;
}

// Splits as Qt does: tags end at '_', '-', '.' or '@'; the first must have two
// or three characters; a four-letter second tag is the script, and the tag
// after the script (or the second tag otherwise) the territory. Tags after
// the territory, and the tags a codeset or modifier gives, name nothing known
// and are left out.
bool SplitLocaleName(std::string_view name, LocaleParts& parts) {
    const auto nextTag = [&name]() {
        const std::size_t end = std::min(name.find_first_of("_-.@"), name.size());
        const std::string_view tag = name.substr(0, end);
        name.remove_prefix(std::min(end + 1, name.size()));
        return tag;
    };
    const std::string_view language = nextTag();
    if (language.size() != 2 && language.size() != 3) return false;
    parts.language = Cased(language, false);
    std::string_view tag = nextTag();
    const bool isScript = tag.size() == 4 && std::all_of(tag.begin(), tag.end(), [](char c) {
                              return std::isalpha(static_cast<unsigned char>(c)) != 0;
                          });
    if (isScript) {
        parts.script = Cased(tag.substr(0, 1), true) + Cased(tag.substr(1), false);
        tag = nextTag();
    }
    parts.territory = Cased(tag, true);
    return true;
}

const LocaleSeparator* FindDiffering(const std::string& name) {
    const auto found = std::lower_bound(
        DifferingLocales.begin(), DifferingLocales.end(), name,
        [](const LocaleSeparator& entry, const std::string& key) { return entry.name < key; });
    return found != DifferingLocales.end() && found->name == name ? &*found : nullptr;
}

}  // namespace

char DecimalSeparatorOfLocale(std::string_view name) {
    LocaleParts parts;
    if (!SplitLocaleName(name, parts)) return FullStop;
    const std::string& language = parts.language;
    std::vector<std::string> candidates;
    if (!parts.script.empty()) {
        if (!parts.territory.empty()) {
            candidates.push_back(language + "_" + parts.script + "_" + parts.territory);
        }
        candidates.push_back(language + "_" + parts.script);
    }
    if (!parts.territory.empty()) candidates.push_back(language + "_" + parts.territory);
    for (const std::string& candidate : candidates) {
        if (const LocaleSeparator* entry = FindDiffering(candidate)) return entry->separator;
    }
    const bool comma = std::binary_search(CommaLanguages.begin(), CommaLanguages.end(),
                                          std::string_view(language));
    return comma ? ',' : FullStop;
}

char DecimalSeparatorOfEnvironment(const char* lcAll, const char* lcNumeric, const char* lang) {
    for (const std::string_view name : {Named(lcAll), Named(lcNumeric), Named(lang)}) {
        if (!name.empty()) return DecimalSeparatorOfLocale(name);
    }
    return FullStop;
}

char SystemDecimalSeparator() {
    return DecimalSeparatorOfEnvironment(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"),
                                         std::getenv("LANG"));
}

}  // namespace quandrel
