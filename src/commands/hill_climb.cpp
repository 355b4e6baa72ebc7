#include "commands/hill_climb.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "commands/close_comparison.h"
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

// The objective at one point of a pass, over the pass's count: its estimate
// and, once a comparison needed it, its plain value.
struct ClimbPoint {
    double kL = 0;
    std::uint32_t steps = 0;
    std::optional<EstimatedValue> estimate;
    std::optional<double> value;
};

// Without estimates the plain value is formed at once, as the climb always
// formed it.
ClimbPoint PointOf(const LengthObjective& objective, double kL, std::uint32_t steps) {
    ClimbPoint point;
    point.kL = kL;
    point.steps = steps;
    if (objective.estimateAt) {
        point.estimate = objective.estimateAt(kL, steps);
    } else {
        point.value = objective.valueAt(kL, steps);
    }
    return point;
}

double PlainValue(const LengthObjective& objective, ClimbPoint& point) {
    if (!point.value) point.value = objective.valueAt(point.kL, point.steps);
    return *point.value;
}

// Whether the value falls from p to x: on the estimates where they lie
// further apart than their bounds, else on the plain values, formed at x
// first.
bool Falls(const LengthObjective& objective, ClimbPoint& x, ClimbPoint& p) {
    if (x.estimate && p.estimate &&
        !CloserThan(x.estimate->value, p.estimate->value,
                    objective.boundScale * (x.estimate->bound + p.estimate->bound))) {
        return x.estimate->value < p.estimate->value;
    }
    const double atX = PlainValue(objective, x);
    return atX < PlainValue(objective, p);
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
    // The last pass's new point: its own count, and its values over that pass's count.
    std::optional<std::uint32_t> stepsAtLastX;
    std::optional<ClimbPoint> lastX;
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
        ClimbPoint atX = PointOf(objective, x, steps);
        ClimbPoint atP = lastX && lastX->steps == steps ? *lastX : PointOf(objective, p, steps);
        // Equal values keep the direction: only a fall reverses and shrinks the step.
        if (Falls(objective, atX, atP)) s = static_cast<double>(-static_cast<long double>(s) / 5);
        stepsAtLastX = stepsAtX;
        lastX = atX;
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
