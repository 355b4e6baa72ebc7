#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// A command computes everything first; the caller then applies the outcome:
// either `message` (show it, change nothing else) or `result`. The program-wide
// state the command may change (CalcDone, the stored sector) is already updated.
struct CommandOutcome {
    std::optional<std::string> message;
    std::optional<CommandResult> result;
    bool closesEfficiencyWindow = false;  // the efficiency window's commands only
};

CommandOutcome GainCalculation(const MainWindowTexts& texts, char decimalSeparator);
CommandOutcome MaximumGainSearch(const MainWindowTexts& texts, char decimalSeparator);
CommandOutcome SectorEfficiencyCalculation(const MainWindowTexts& texts, const SectorTexts& sector,
                                           char decimalSeparator);
CommandOutcome SectorOptimumSearch(const MainWindowTexts& texts, const SectorTexts& sector,
                                   char decimalSeparator);

}  // namespace quandrel
