#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "model/field_lanes.h"
#include "model/length_objectives.h"

namespace quandrel {

// A quantity to maximise as a function of the electrical length (radians):
// valueAt(kL, steps) is its value at kL integrated over `steps` trapezoid
// intervals, stepsAt(kL) the count an evaluation at kL takes on its own.
// Where estimateAt is given, the climb evaluates through it (an estimate of
// valueAt's value with a bound on its distance from it, or none where it
// cannot give one) and forms valueAt's values only where two estimates lie
// no further apart than their bounds, times boundScale: 1, or for the tests
// infinity (every comparison on valueAt's values) or 0 (every one on the
// estimates). Its steps are then valueAt's own.
struct LengthObjective {
    std::function<double(double, std::uint32_t)> valueAt;
    std::function<std::uint32_t(double)> stepsAt;
    std::function<std::optional<EstimatedValue>(double, std::uint32_t)> estimateAt = nullptr;
    double boundScale = 1;
};

// The search's objective of a model objective (model/length_objectives.h),
// which it refers to; its estimates where the processor runs the vector field.
template <class ModelObjective>
LengthObjective SearchObjective(const ModelObjective& objective) {
    LengthObjective search{std::cref(objective),
                           [&objective](double kL) { return objective.StepsAt(kL); }};
    if (fast::VectorFieldAvailable()) {
        search.estimateAt = [&objective](double kL, std::uint32_t steps) {
            return objective.Estimate(kL, steps);
        };
    }
    return search;
}

// How the climb stopped: it converged, a point left the lengths the Length
// rule accepts (0 or below, or beyond LongestLength), or the 1001st pass was
// reached. Each search words the two failures its own way.
enum class ClimbStop { Converged, OutOfRange, PassLimit };

struct ClimbOutcome {
    ClimbStop stop = ClimbStop::Converged;
    double x = 0;  // the point last reached
    double p = 0;  // the point it was reached from
    std::uint32_t passes = 0;
};

// The passes a climb may make; the next one ends it at the pass limit.
constexpr std::uint32_t ClimbPassLimit = 1000;

// One-dimensional hill climb from `start` with the signed first `step`: each
// pass moves by the current step; when the objective falls the step reverses
// and shrinks by 5. It stops after the first move no larger than `accuracy`;
// the result is the midpoint of that move, (x + p) / 2. A move to a point
// at or below 0, or beyond the longest vibrator the Length rule accepts,
// ends the climb before that point is evaluated, so a search never reports a
// length the rule would refuse. Each pass compares the two points over one
// count, the larger of their own, so that it compares values of one
// integral. It evaluates the objective at the new point first; its value at
// the old point is the new point's value of the pass before when that was
// over the same count (so on every pass over one count only the new point is
// evaluated), else it is evaluated afresh. With estimates, valueAt's values
// are formed in that same order where a comparison needs them.
ClimbOutcome HillClimb(const LengthObjective& objective, double start, double step,
                       double accuracy);

// The length a converged climb reports: the midpoint of its last move, radians.
double ClimbMidpoint(const ClimbOutcome& climb);

}  // namespace quandrel
