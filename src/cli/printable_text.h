#pragma once

#include <string>

namespace quandrel {

// The text with every byte that a terminal would not show as a character
// written as \xHH: control bytes, DEL, C1 controls and bytes that do not form
// valid UTF-8. Printable UTF-8 (Cyrillic, say) stays as it is.
std::string PrintableText(const std::string& text);

}  // namespace quandrel
