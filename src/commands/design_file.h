#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "commands/commands.h"
#include "commands/input_rules.h"
#include "commands/messages.h"

namespace quandrel {

// A design file (.quandrel): one json object, UTF-8, at most 1 MiB,
//   {"format": "quandrel-design", "version": 1,
//    "fields": {"LField": "25E-2", ...}, "ideal": false, "sector": ["0", "20"]}
// holding the main window's texts as typed, with a full stop for the decimal
// separator whatever the locale, the ideal-ground box, and the efficiency
// window's sector in general form.
constexpr std::size_t DesignFileLimit = 1024 * 1024;
extern const char* const DesignFormat;  // "quandrel-design"
constexpr int DesignVersion = 1;

// What a design file holds; a part it leaves out is absent here and keeps
// what the window shows.
struct Design {
    std::vector<std::pair<InputRule, std::string>> fields;  // texts with a full stop
    std::optional<bool> ideal;
    struct Sector {
        std::string theta0Text, theta1Text;  // general form, full stop
        double theta0Degrees, theta1Degrees;
    };
    std::optional<Sector> sector;
};

// Why a file is not a design: the message, and what in the file it names
// (%2: the field that is not a text, the version it is written in).
struct DesignRefusal {
    MessageId message;
    std::string detail;
};

// The design the bytes hold, or why they hold none. Unknown keys are left
// alone. A field is a text without control characters; the sector two texts
// the efficiency window accepts (0 <= start < 90, start < end <= 90).
std::variant<Design, DesignRefusal> ParseDesign(std::string_view bytes);

// The design in the file at `path`, which must be a regular file of at most
// DesignFileLimit bytes; reading it runs nothing and touches no other path.
std::variant<Design, DesignRefusal> ReadDesignFile(const std::string& path);

// The design file's bytes for the main window's texts (as typed, with
// `decimalSeparator`), its box and the stored sector.
std::string DesignText(const MainWindowTexts& texts, double SectorTheta0, double SectorTheta1,
                       char decimalSeparator);

// The texts and the box as the design gives them, read with `decimalSeparator`:
// the fields it holds replaced, the box where it holds one.
void ApplyDesignTexts(const Design& design, MainWindowTexts& texts, char decimalSeparator);

}  // namespace quandrel
