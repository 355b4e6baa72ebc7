#include "model/total_power_samples.h"

#include <map>
#include <memory>
#include <mutex>

#include "model/per_thread_cache.h"

namespace quandrel::unchecked {

TotalPowerSamples::TotalPowerSamples(std::uint32_t steps) : n(steps), ideal(IdealGroundFactors()) {
    const std::uint32_t count = PowerSampleCount(n);
    angles.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        angles.push_back(AngleTermsAt(PowerSampleAngle(i, n)));
    }
    columns.SetTerms(angles);
    unitFieldPower = RadiatedPowerSum(n, [&](std::uint32_t i) {
        return FieldSample{1, angles[i].c};
    });
}

// A thread asks for the same N again and again (the windows for the
// program-wide count, a study point for its own), so each thread remembers
// its last table and takes the lock only when its N changes. Tables are never
// freed: there is one per step count in use, a handful in a run.
const TotalPowerSamples& TotalPowerSamplesAt(std::uint32_t steps) {
    thread_local PerThreadCache<const TotalPowerSamples*, 1> last;
    return *last.Get(KeyOf(steps), [steps](const TotalPowerSamples*& shared) {
        static std::mutex mutex;
        static std::map<std::uint32_t, std::unique_ptr<const TotalPowerSamples>> tables;
        const std::lock_guard<std::mutex> lock(mutex);
        std::unique_ptr<const TotalPowerSamples>& table = tables[steps];
        if (!table) table = std::make_unique<const TotalPowerSamples>(steps);
        shared = table.get();
    });
}

}  // namespace quandrel::unchecked
