#pragma once

namespace quandrel {

// A message's text in another language than Russian: the language's code
// ("en"), the message's key ("length_rule") and the text, UTF-8.
struct MessageTranslation {
    const char* language;
    const char* key;
    const char* text;
};

// Every translation of the commands' messages, ended by an entry of null
// pointers. The build writes it from the translation files
// (translations/quandrel_<code>.ts), the one copy of the translations, which
// the windows take through Qt and this layer through the table.
extern const MessageTranslation MessageTranslations[];

}  // namespace quandrel
