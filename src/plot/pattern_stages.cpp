#include "plot/pattern_stages.h"

#include <cmath>

namespace quandrel {

namespace {

constexpr double GainFloor = 1e-20;  // linear
constexpr double FloorDbi = -200;
constexpr double WindowDb = 30;

}  // namespace

double GainDbi(double gain) {
    return gain <= GainFloor ? FloorDbi : 10 * std::log10(gain);
}

int OuterArcLevelIndex(const PatternTable& gainsDbi) {
    int index = 0;
    for (int i = 1; i < PatternPoints; ++i) {
        if (gainsDbi[i] > gainsDbi[index]) index = i;
    }
    return index;
}

double OuterArcLevelOf(const PatternTable& gainsDbi) {
    return gainsDbi[OuterArcLevelIndex(gainsDbi)];
}

PatternTable WindowedRadii(const PatternTable& gainsDbi, double OuterArcLevel) {
    const double bottom = OuterArcLevel - WindowDb;
    PatternTable radii;
    for (int i = 0; i < PatternPoints; ++i) {
        const double limited = gainsDbi[i] <= bottom ? bottom : gainsDbi[i];
        radii[i] = (limited - bottom) / WindowDb;
    }
    return radii;
}

}  // namespace quandrel
