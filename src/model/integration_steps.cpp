#include "model/integration_steps.h"

namespace quandrel {

std::uint32_t IntegrationSteps = 180;

}  // namespace quandrel
