#include "studies/allowed_cpus.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <thread>

namespace quandrel {

namespace {

// The CPUs of the affinity mask, in a set large enough for the machine: the
// kernel refuses a set smaller than its own with EINVAL, so the set grows
// until it is taken. 0 where the mask cannot be read.
unsigned CpusInAffinityMask() {
    for (int cpus = 1024; cpus <= (1 << 20); cpus *= 2) {
        const auto free = [](cpu_set_t* set) { CPU_FREE(set); };
        const std::unique_ptr<cpu_set_t, decltype(free)> set(CPU_ALLOC(cpus), free);
        if (!set) return 0;
        const std::size_t size = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(size, set.get());
        if (sched_getaffinity(0, size, set.get()) == 0)
            return static_cast<unsigned>(CPU_COUNT_S(size, set.get()));
        if (errno != EINVAL) return 0;
    }
    return 0;
}

}  // namespace

unsigned AllowedCpuCount() {
    if (const unsigned allowed = CpusInAffinityMask(); allowed > 0) return allowed;
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace quandrel
