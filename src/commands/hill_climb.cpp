#include "commands/hill_climb.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "commands/input_rules.h"
#include "platform/extended_pi.h"

namespace quandrel {

namespace {

// The Length rule's longest vibrator as an electrical length. A point up to
// it is at most one rounding of a double beyond LongestLength wavelengths,
// which the length text, with its 7 decimals, cannot show.
const double LongestElectricalLength = static_cast<double>(2 * ExtendedPi * LongestLength);

bool WithinLengthRange(double kL) {
    return kL > 0 && kL <= LongestElectricalLength;
}

ClimbOutcome Stopped(ClimbStop stop, double x, double p, std::uint32_t passes) {
    return {stop, x, p, passes};
}

}  // namespace

ClimbOutcome HillClimb(const LengthObjective& objective, double start, double step,
                       double accuracy) {
    // Sums and the step's division are formed in extended precision and stored
    // as doubles, like every named quantity of the model.
    double x = start;
    double p = static_cast<double>(static_cast<long double>(x) - step);
    double s = step;
    std::uint32_t passes = 0;
    // The last pass's new point: its own count, and its value over that pass's count.
    std::optional<std::uint32_t> stepsAtLastX;
    std::optional<double> valueAtLastX;
    std::uint32_t lastPassSteps = 0;
    while (std::fabs(static_cast<long double>(x) - p) > accuracy) {
        p = x;
        x = static_cast<double>(static_cast<long double>(p) + s);
        ++passes;
        if (!WithinLengthRange(p) || !WithinLengthRange(x)) {
            return Stopped(ClimbStop::OutOfRange, x, p, passes);
        }
        const std::uint32_t stepsAtX = objective.stepsAt(x);
        const std::uint32_t stepsAtP = stepsAtLastX ? *stepsAtLastX : objective.stepsAt(p);
        const std::uint32_t steps = std::max(stepsAtX, stepsAtP);
        const double valueAtX = objective.valueAt(x, steps);
        const double valueAtP =
            valueAtLastX && lastPassSteps == steps ? *valueAtLastX : objective.valueAt(p, steps);
        stepsAtLastX = stepsAtX;
        valueAtLastX = valueAtX;
        lastPassSteps = steps;
        // Equal values keep the direction: only a fall reverses and shrinks the step.
        if (valueAtX < valueAtP) s = static_cast<double>(-static_cast<long double>(s) / 5);
        if (passes > ClimbPassLimit) {
            return Stopped(ClimbStop::PassLimit, x, p, passes);
        }
    }
    return Stopped(ClimbStop::Converged, x, p, passes);
}

double ClimbMidpoint(const ClimbOutcome& climb) {
    return static_cast<double>((static_cast<long double>(climb.x) + climb.p) / 2);
}

}  // namespace quandrel
