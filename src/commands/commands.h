#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "commands/messages.h"
#include "commands/pattern_figures.h"
#include "plot/pattern_table.h"

namespace quandrel {

// The texts of the main window's inputs, initially as the window starts.
struct MainWindowTexts {
    std::string LField = "25E-2";
    std::string DField = "3E-1";
    std::string ThetaField = "13";
    std::string Step0Field = "1E-1";
    std::string AccuracyField = "1E-5";
    std::string FreqField = "14";
    std::string EPSField = "13";
    std::string SigmaField = "5E-3";
    bool IdealGNDCheckBox = false;
};

// The efficiency window's sector fields, in degrees.
struct SectorTexts {
    std::string Theta0Field = "0";
    std::string Theta1Field = "20";
};

// The figures behind a command's lines, unrounded, and those the lines do not
// show, for output that gives them whole.
struct CommandFigures {
    double gainDbi = 0;          // the gain line's Ga
    double resistanceOhm = 0;    // the gain line's resistance, also for the searches
    std::string resistanceKind;  // "Zre" or "Zrad", as the gain line names it
    PatternFigures pattern;
    std::optional<double> lengthWl;       // the searches: the optimum, wavelengths
    std::optional<std::uint32_t> passes;  // the searches: the climb's passes
    std::optional<double> efficiencyPct;  // the efficiency commands
};

// What a successful command shows.
struct CommandResult {
    std::vector<std::string> lines;  // the new lines of ResField
    PatternTable pattern{};          // normalised radii for the plot
    PatternTable gainsDbi{};         // the same pattern in dBi, before the 30 dB window
    double OuterArcLevel = 0;
    std::optional<std::string> lengthText;  // the searches: the new text of LField
    CommandFigures figures;
};

// Why a command ended with a message instead of a result.
enum class MessageCause {
    SectorRule,        // the efficiency window's sector failed its checks
    InputRule,         // a main-window field failed its rule
    SearchOutOfRange,  // the length search left the lengths the Length rule accepts
    SearchPassLimit,   // the length search reached its 1001st pass
    Fault,             // a floating-point fault abandoned the computation
};

// What a failed command shows instead: one message, and nothing else changes.
struct CommandMessage {
    MessageCause cause;
    MessageId id;
};

// A command computes everything first; the caller then applies the outcome:
// a message (show it, change nothing else) or a result, always exactly one of
// the two. The command says what happened; the window decides what that
// closes or enables. The only program-wide state a command changes is the
// efficiency window's stored sector.
using CommandOutcome = std::variant<CommandMessage, CommandResult>;

// Whether a result carries the pattern's figures beyond its table and outer arc
// level (figures.pattern): the takeoff angle and the -3 dB interval cost
// hundreds of field evaluations, and only output that gives the figures whole
// (the CLI's json, the studies) shows them; the windows ask for the table only.
enum class PatternDetail {
    TableOnly,  // figures.pattern stays zero
    Whole,
};

CommandOutcome GainCalculation(const MainWindowTexts& texts, char decimalSeparator,
                               PatternDetail detail = PatternDetail::Whole);
CommandOutcome MaximumGainSearch(const MainWindowTexts& texts, char decimalSeparator,
                                 PatternDetail detail = PatternDetail::Whole);
CommandOutcome SectorEfficiencyCalculation(const MainWindowTexts& texts, const SectorTexts& sector,
                                           char decimalSeparator,
                                           PatternDetail detail = PatternDetail::Whole);
CommandOutcome SectorOptimumSearch(const MainWindowTexts& texts, const SectorTexts& sector,
                                   char decimalSeparator,
                                   PatternDetail detail = PatternDetail::Whole);

}  // namespace quandrel
