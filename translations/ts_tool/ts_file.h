#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quandrel {

// One text of a Qt translation file (.ts), as lupdate writes it.
struct TsMessage {
    std::string context;
    std::string source;
    std::string comment;      // the disambiguation: the key of a commands' message
    std::string translation;  // empty where none is written yet
    std::string type;         // empty when finished, else "unfinished", "vanished" or "obsolete"
};

// The messages of a translation file's text, entities decoded; none where
// the text is not a translation file.
std::optional<std::vector<TsMessage>> ParseTsFile(std::string_view xml);

// What keeps the translation from being complete, one line per message: no
// translation, one marked unfinished, a text the sources no longer have
// (vanished or obsolete), or other %1-style places than the source's.
std::vector<std::string> TranslationFaults(const std::vector<TsMessage>& messages);

// The source texts of the messages the sources still have, one a line,
// sorted: "context<TAB>comment<TAB>source", line breaks written as \n.
std::vector<std::string> SourceLines(const std::vector<TsMessage>& messages);

// The translations of one language's file.
struct TsLanguage {
    std::string code;  // "en", from the file's name quandrel_<code>.ts
    std::vector<TsMessage> messages;
};

// C++ defining the table of commands/message_translations.h: for each
// language, the key and the translation of every message of `context` that
// has one and that the sources still have, as lrelease takes them.
void WriteMessageTable(std::ostream& out, const std::vector<TsLanguage>& languages,
                       const std::string& context);

}  // namespace quandrel
