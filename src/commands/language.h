#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quandrel {

// The languages the windows and quandrel-cli speak. The texts are written in
// Russian, which stays the default; the others are translations of them. The
// result lines are the same in every language.
enum class Language { Russian, English };

// Russian, then English: the order of the language menu.
const std::vector<Language>& AllLanguages();

// "ru", "en": the name --lang, QUANDREL_LANG, the remembered choice and the
// translation files (translations/quandrel_<code>.ts) give a language.
const char* LanguageCode(Language language);
std::optional<Language> LanguageNamed(std::string_view code);

// The language's own name for itself ("Русский", "English"), as a menu of
// languages lists it whatever language the menu is in.
const char* LanguageOwnName(Language language);

// The language one start asks for: the value of --lang where given (`option`),
// else QUANDREL_LANG where it is set and not empty; none where neither is.
// A value that names no language is refused: `refusal` then says which and
// what it may be ("--lang is ru or en, not fr").
struct LanguageRequest {
    std::optional<Language> language;
    std::optional<std::string> refusal;
};
LanguageRequest RequestedLanguage(const std::optional<std::string>& option);

}  // namespace quandrel
