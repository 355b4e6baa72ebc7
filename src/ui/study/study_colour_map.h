#pragma once

#include <QRgb>

namespace quandrel {

// A perceptually uniform colour map from dark violet through blue and green
// to yellow: equal steps of the value look like equal steps of colour, and it
// reads in grey print and for the common colour-vision deficiencies. `t` runs
// from 0 (lowest) to 1 (highest); values outside are clamped.
QRgb PerceptualColour(double t);

}  // namespace quandrel
