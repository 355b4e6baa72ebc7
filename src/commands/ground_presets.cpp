#include "commands/ground_presets.h"

#include <cmath>
#include <iterator>

#include "platform/number_text.h"

// Qt's translation tools find the captions by this mark, the preset's name
// telling them apart; this layer links no Qt, so the mark is spelled as Qt's.
#define QT_TRANSLATE_NOOP3(scope, x, comment) x

namespace quandrel {

const char* const GroundPresetContext = "quandrel::GroundPreset";

namespace {

// The recommendation's figure of the Earth's surface gives each ground's
// permittivity and conductivity over frequency; at HF both are flat, and the
// ground-wave curves of its companion recommendation (10 kHz to 30 MHz) are
// drawn for these same pairs. Its two ices are read where those curves take
// them. The three categories below are those of the modelling programs' menus.
const char* const SurfaceFigure = "ITU-R P.527-3, Fig. 1";
const char* const SurfaceFigureIce = "ITU-R P.527-3, Fig. 1; ITU-R P.368-7";
const char* const ModellingCategory = "antenna modelling category";
constexpr double HfFrom = 0.01;
constexpr double HfTo = 30;

const GroundPreset PresetTable[] = {
    {"sea-water", QT_TRANSLATE_NOOP3("quandrel::GroundPreset", "Морская вода", "sea-water"), "70",
     "5", SurfaceFigure, HfFrom, HfTo},
    {"wet-ground", QT_TRANSLATE_NOOP3("quandrel::GroundPreset", "Влажная почва", "wet-ground"),
     "30", "0.01", SurfaceFigure, HfFrom, HfTo},
    {"fresh-water", QT_TRANSLATE_NOOP3("quandrel::GroundPreset", "Пресная вода", "fresh-water"),
     "80", "0.003", SurfaceFigure, HfFrom, HfTo},
    {"medium-dry-ground",
     QT_TRANSLATE_NOOP3("quandrel::GroundPreset", "Почва средней сухости", "medium-dry-ground"),
     "15", "0.001", SurfaceFigure, HfFrom, HfTo},
    {"very-dry-ground",
     QT_TRANSLATE_NOOP3("quandrel::GroundPreset", "Очень сухая почва", "very-dry-ground"), "3",
     "0.0001", SurfaceFigure, HfFrom, HfTo},
    {"ice-minus-1c",
     QT_TRANSLATE_NOOP3("quandrel::GroundPreset", "Пресный лед, −1 °C", "ice-minus-1c"), "3",
     "0.00003", SurfaceFigureIce, HfFrom, HfTo},
    {"ice-minus-10c",
     QT_TRANSLATE_NOOP3("quandrel::GroundPreset", "Пресный лед, −10 °C", "ice-minus-10c"), "3",
     "0.00001", SurfaceFigureIce, HfFrom, HfTo},
    {"poor-ground", QT_TRANSLATE_NOOP3("quandrel::GroundPreset", "Плохая земля", "poor-ground"),
     "5", "0.001", ModellingCategory, 0, 0},
    {"average-ground",
     QT_TRANSLATE_NOOP3("quandrel::GroundPreset", "Средняя земля", "average-ground"), "13", "0.005",
     ModellingCategory, 0, 0},
    {"very-good-ground",
     QT_TRANSLATE_NOOP3("quandrel::GroundPreset", "Очень хорошая земля", "very-good-ground"), "20",
     "0.0303", ModellingCategory, 0, 0},
};

double ValueOf(const char* text) {
    return ParseNumber(text, '.').value_or(NAN);
}

}  // namespace

double GroundPreset::Eps() const {
    return ValueOf(epsText);
}

double GroundPreset::SigmaSPerM() const {
    return ValueOf(sigmaText);
}

const std::vector<GroundPreset>& GroundPresets() {
    static const std::vector<GroundPreset> presets(std::begin(PresetTable), std::end(PresetTable));
    return presets;
}

const GroundPreset* GroundPresetNamed(std::string_view name) {
    for (const GroundPreset& preset : GroundPresets()) {
        if (name == preset.name) return &preset;
    }
    return nullptr;
}

std::string GroundPresetNames() {
    std::string names;
    for (const GroundPreset& preset : GroundPresets()) {
        names += (names.empty() ? "" : ", ") + std::string(preset.name);
    }
    return names;
}

const GroundPreset* GroundPresetMatching(const MainWindowTexts& texts, char decimalSeparator) {
    const std::optional<double> eps = ParseNumber(texts.EPSField, decimalSeparator);
    const std::optional<double> sigma = ParseNumber(texts.SigmaField, decimalSeparator);
    if (!eps || !sigma) return nullptr;
    for (const GroundPreset& preset : GroundPresets()) {
        if (*eps == preset.Eps() && *sigma == preset.SigmaSPerM()) return &preset;
    }
    return nullptr;
}

void SetGroundTexts(MainWindowTexts& texts, const GroundPreset& preset, char decimalSeparator) {
    texts.EPSField = SwapFullStopWith(preset.epsText, decimalSeparator);
    texts.SigmaField = SwapFullStopWith(preset.sigmaText, decimalSeparator);
}

}  // namespace quandrel
