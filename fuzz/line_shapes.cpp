#include "line_shapes.h"

#include "fuzz_failure.h"
#include "known_messages.h"

namespace quandrel::fuzz {

namespace {

// A number as the fixed form writes it with the given separator, or its
// scientific fallback.
std::string NumberPattern(char separator) {
    const std::string s = separator == ',' ? "," : "\\.";
    return "(-?[0-9]+(" + s + "[0-9]+)?|-?[0-9](" + s + "[0-9]+)?E[+-][0-9]{2,})";
}

}  // namespace

Shapes::Shapes(char separator) {
    const std::string n = NumberPattern(separator);
    gainLine = std::regex("Ga = " + n + " dBi(;   Zre = |; Zrad = )" + n + " Ohm;");
    lengthLine = std::regex("Lopt = " + n + " lambda;   Ga = " + n + " dBi");
    arcLevelLine =
        std::regex("Outer arc level: " + n + " dBi(\\. DblClick here for efficiency\\.|;)?");
    efficiencyLine = std::regex("Efficiency \\( " + n + " - " + n + " \\) = " + n + " %");
    number = std::regex(n);
}

const Shapes& ShapesFor(char separator) {
    static const Shapes fullStop('.');
    static const Shapes comma(',');
    return separator == ',' ? comma : fullStop;
}

void CheckMessage(const std::string& message) {
    if (KnownMessages().count(message) == 0) Fail("unknown message", message);
}

void CheckLine(const std::string& line, const std::regex& shape) {
    if (line.size() > 255 || !std::regex_match(line, shape)) Fail("malformed result line", line);
}

void CheckNumberText(const std::string& text, char separator) {
    if (!std::regex_match(text, ShapesFor(separator).number)) Fail("malformed number text", text);
}

}  // namespace quandrel::fuzz
