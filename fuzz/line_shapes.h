#pragma once

#include <regex>
#include <string>

namespace quandrel::fuzz {

// The shapes of the result lines and of the number texts under one decimal
// separator: numbers in the fixed form or its scientific fallback.
struct Shapes {
    explicit Shapes(char separator);
    std::regex gainLine, lengthLine, arcLevelLine, efficiencyLine, number;
};
const Shapes& ShapesFor(char separator);

// A finding unless the message is one the commands may show.
void CheckMessage(const std::string& message);
// A finding unless the line has the shape and at most 255 characters.
void CheckLine(const std::string& line, const std::regex& shape);
// A finding unless the text is a number in the fixed form or its fallback.
void CheckNumberText(const std::string& text, char separator);

}  // namespace quandrel::fuzz
