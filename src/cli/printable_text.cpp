#include "cli/printable_text.h"

#include <cstddef>
#include <cstdint>

namespace quandrel {

namespace {

// The length of the valid UTF-8 sequence of a printable character at `i`, or
// 0 where the bytes there are not one.
std::size_t PrintableSequenceAt(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    if (lead >= 0x20 && lead < 0x7f) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0u) != 0x80u) return 0;
        code = (code << 6) | (byte(i + k) & 0x3fu);
    }
    // Overlong forms, surrogates, code points beyond Unicode and C1 controls.
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff ||
        code < 0xa0) {
        return 0;
    }
    return length;
}

}  // namespace

std::string PrintableText(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string printable;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = PrintableSequenceAt(text, i);
        if (length > 0) {
            printable.append(text, i, length);
            i += length;
        } else {
            const auto byte = static_cast<std::uint8_t>(text[i]);
            printable += "\\x";
            printable += hex[byte >> 4];
            printable += hex[byte & 0x0fu];
            ++i;
        }
    }
    return printable;
}

}  // namespace quandrel
