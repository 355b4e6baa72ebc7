#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/commands.h"

namespace quandrel {

// A standard ground: its relative permittivity and conductivity as a user
// would type them into EPS and Sigma (with a full stop), where the figures
// come from and the frequencies they hold for.
struct GroundPreset {
    const char* name;     // "sea-water": quandrel-cli's --ground and a study's --vary ground
    const char* caption;  // the windows' name of it, for Qt's translation tools (Russian source)
    const char* epsText;
    const char* sigmaText;  // S/m
    const char* source;
    double fromMhz;  // the frequencies the source gives the figures for; 0 and 0 where
    double toMhz;    // it names none
    double Eps() const;
    double SigmaSPerM() const;
};

// The grounds of the radio regulators' recommendation on the electrical
// characteristics of the Earth's surface at HF, in its order, then the three
// categories antenna modelling programs offer, from poor to very good.
const std::vector<GroundPreset>& GroundPresets();

// The preset of that name, or null.
const GroundPreset* GroundPresetNamed(std::string_view name);

// "sea-water, fresh-water, ...": the names, for help and messages.
std::string GroundPresetNames();

// The preset whose figures the EPS and Sigma texts give (read with the
// locale's separator), or null: the first of the table where two give the same.
const GroundPreset* GroundPresetMatching(const MainWindowTexts& texts, char decimalSeparator);

// The EPS and Sigma texts set as a user would type the preset's figures, with
// the locale's separator.
void SetGroundTexts(MainWindowTexts& texts, const GroundPreset& preset, char decimalSeparator);

// The translation context of the captions, for Qt's translation tools.
extern const char* const GroundPresetContext;

}  // namespace quandrel
