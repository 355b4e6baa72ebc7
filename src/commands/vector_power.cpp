#include "commands/vector_power.h"

#include <cmath>

namespace quandrel {

// Whether x and y are too close for the vector field's values to order them;
// a value that is not a number is never decided by them.
bool VectorPower::TooClose(double x, double y) const {
    const double larger = std::fabs(x) > std::fabs(y) ? std::fabs(x) : std::fabs(y);
    return !(std::fabs(x - y) > margin_ * larger);
}

// A single probe (the golden section's) costs the plain kernel less than a
// vector of four, and needs no settling then.
void VectorPower::Evaluate(pattern_search::PowerProbe* probes, int count) const {
    if (count == 1) {
        probes[0].exact = false;
        Settle(probes[0]);
        return;
    }
    double theta[MostProbes] = {};
    double fields[MostProbes] = {};
    for (int i = 0; i < count; ++i) theta[i] = DegreesToRadians(probes[i].degrees);
    fast::FieldsAtAngles(vibrator_, theta, static_cast<std::size_t>(count), fields);
    for (int i = 0; i < count; ++i) {
        probes[i].power = fields[i] * fields[i];
        probes[i].exact = false;
    }
}

void VectorPower::Settle(pattern_search::PowerProbe& probe) const {
    if (probe.exact) return;
    probe.power = plain_(probe.degrees);
    probe.exact = true;
}

bool VectorPower::Less(pattern_search::PowerProbe& a, pattern_search::PowerProbe& b) const {
    if (TooClose(a.power, b.power)) {
        Settle(a);
        Settle(b);
    }
    return a.power < b.power;
}

bool VectorPower::Below(pattern_search::PowerProbe& probe, double level) const {
    if (TooClose(probe.power, level)) Settle(probe);
    return probe.power < level;
}

}  // namespace quandrel
