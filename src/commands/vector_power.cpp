#include "commands/vector_power.h"

namespace quandrel {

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

}  // namespace quandrel
