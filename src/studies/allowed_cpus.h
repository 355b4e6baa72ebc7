#pragma once

namespace quandrel {

// The number of CPUs this process may run on: those of its affinity mask, so
// that `taskset` and a container's CPU set are respected; the machine's count
// where the mask cannot be read. At least 1.
unsigned AllowedCpuCount();

}  // namespace quandrel
