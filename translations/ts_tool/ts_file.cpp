#include "ts_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace quandrel {

namespace {

// The text between <tag ...> and </tag> from `from` on, the opening tag's
// attributes apart; a tag closed as <tag .../> has an empty text. `from`
// moves past the element.
struct Element {
    std::string_view attributes;
    std::string_view text;
};

std::optional<Element> NextElement(std::string_view xml, std::string_view tag, std::size_t& from,
                                   std::size_t end) {
    const std::string open = "<" + std::string(tag);
    std::size_t at = xml.find(open, from);
    // Only the tag itself, not a longer one that begins alike (<translation>, <translatorcomment>).
    while (at < end && at + open.size() < xml.size() &&
           std::string_view(" >/").find(xml[at + open.size()]) == std::string_view::npos) {
        at = xml.find(open, at + 1);
    }
    if (at >= end) return std::nullopt;
    const std::size_t close = xml.find('>', at);
    if (close == std::string_view::npos || close >= end) return std::nullopt;
    Element element;
    element.attributes = xml.substr(at + open.size(), close - at - open.size());
    if (!element.attributes.empty() && element.attributes.back() == '/') {
        element.attributes.remove_suffix(1);
        from = close + 1;
        return element;
    }
    const std::string closing = "</" + std::string(tag) + ">";
    const std::size_t stop = xml.find(closing, close);
    if (stop == std::string_view::npos || stop >= end) return std::nullopt;
    element.text = xml.substr(close + 1, stop - close - 1);
    from = stop + closing.size();
    return element;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text with XML's entities and character references decoded.
std::string Decoded(std::string_view text) {
    static const std::pair<std::string_view, char> Named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        if (semicolon == std::string_view::npos) {
            out += text[i];
            continue;
        }
        const std::string name(text.substr(i + 1, semicolon - i - 1));
        const auto named = std::find_if(std::begin(Named), std::end(Named),
                                        [&](const auto& entity) { return entity.first == name; });
        if (named != std::end(Named)) {
            out += named->second;
        } else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            AppendUtf8(out, static_cast<std::uint32_t>(std::strtoul(name.c_str() + (hex ? 2 : 1),
                                                                    nullptr, hex ? 16 : 10)));
        } else {
            out += text.substr(i, semicolon - i + 1);
        }
        i = semicolon;
    }
    return out;
}

// The value of `name`="..." among an element's attributes; empty where absent.
std::string Attribute(std::string_view attributes, std::string_view name) {
    const std::string key = std::string(name) + "=\"";
    const std::size_t at = attributes.find(key);
    if (at == std::string_view::npos) return {};
    const std::size_t start = at + key.size();
    return std::string(attributes.substr(start, attributes.find('"', start) - start));
}

// The %1-style places of a text, sorted: a translation must keep every one.
std::vector<std::string> Places(const std::string& text) {
    std::vector<std::string> places;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end > at + 1) places.push_back(text.substr(at, end - at));
    }
    std::sort(places.begin(), places.end());
    return places;
}

bool Current(const TsMessage& message) {
    return message.type != "vanished" && message.type != "obsolete";
}

// A C++ string literal of UTF-8 text.
std::string Literal(const std::string& text) {
    std::string literal = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (c == '\n') {
            literal += "\\n";
        } else {
            literal += c;
        }
    }
    return literal + '"';
}

}  // namespace

std::optional<std::vector<TsMessage>> ParseTsFile(std::string_view xml) {
    std::size_t at = 0;
    if (!NextElement(xml, "TS", at, xml.size())) return std::nullopt;
    std::vector<TsMessage> messages;
    at = 0;
    while (const std::optional<Element> context = NextElement(xml, "context", at, xml.size())) {
        const std::string_view body = context->text;
        std::size_t in = 0;
        const std::optional<Element> name = NextElement(body, "name", in, body.size());
        if (!name) return std::nullopt;
        while (const std::optional<Element> message =
                   NextElement(body, "message", in, body.size())) {
            const std::string_view parts = message->text;
            TsMessage read;
            read.context = Decoded(name->text);
            std::size_t part = 0;
            const std::optional<Element> source = NextElement(parts, "source", part, parts.size());
            if (!source) return std::nullopt;
            read.source = Decoded(source->text);
            part = 0;
            if (const auto comment = NextElement(parts, "comment", part, parts.size()))
                read.comment = Decoded(comment->text);
            part = 0;
            const std::optional<Element> translation =
                NextElement(parts, "translation", part, parts.size());
            if (translation) {
                read.translation = Decoded(translation->text);
                read.type = Attribute(translation->attributes, "type");
            } else {
                read.type = "unfinished";
            }
            messages.push_back(std::move(read));
        }
    }
    return messages;
}

std::vector<std::string> TranslationFaults(const std::vector<TsMessage>& messages) {
    std::vector<std::string> faults;
    for (const TsMessage& message : messages) {
        std::string fault;
        if (!Current(message)) {
            fault = "no longer in the sources";
        } else if (message.translation.empty()) {
            fault = "not translated";
        } else if (message.type == "unfinished") {
            fault = "translation unfinished";
        } else if (Places(message.translation) != Places(message.source)) {
            fault = "translation with other %-places than the source";
        }
        if (fault.empty()) continue;
        faults.push_back(message.context + ": \"" + message.source + "\"" +
                         (message.comment.empty() ? "" : " (" + message.comment + ")") + ": " +
                         fault);
    }
    return faults;
}

std::vector<std::string> SourceLines(const std::vector<TsMessage>& messages) {
    std::vector<std::string> lines;
    for (const TsMessage& message : messages) {
        if (!Current(message)) continue;
        std::string source;
        for (char c : message.source) source += c == '\n' ? std::string("\\n") : std::string(1, c);
        lines.push_back(message.context + '\t' + message.comment + '\t' + source);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

void WriteMessageTable(std::ostream& out, const std::vector<TsLanguage>& languages,
                       const std::string& context) {
    out << "// Written by the build from the translation files; do not edit.\n"
           "#include \"commands/message_translations.h\"\n\n"
           "namespace quandrel {\n\n"
           "const MessageTranslation MessageTranslations[] = {\n";
    for (const TsLanguage& language : languages) {
        for (const TsMessage& message : language.messages) {
            if (message.context != context || !Current(message) || message.translation.empty())
                continue;
            out << "    {" << Literal(language.code) << ", " << Literal(message.comment) << ", "
                << Literal(message.translation) << "},\n";
        }
    }
    out << "    {nullptr, nullptr, nullptr},\n"
           "};\n\n"
           "}  // namespace quandrel\n";
}

}  // namespace quandrel
