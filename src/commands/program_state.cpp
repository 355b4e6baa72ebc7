#include "commands/program_state.h"

#include <algorithm>
#include <cstdint>

#include "model/integration_steps.h"
#include "platform/number_text.h"

namespace quandrel {

bool CalcDone = false;
double SectorTheta0 = 0;
double SectorTheta1 = 20;
double ConvLambda = 0;
double ConvFreq = 0;
std::string ConvTarget;

void ResetProgramState() {
    IntegrationSteps = 180;
    CalcDone = false;
    SectorTheta0 = 0;
    SectorTheta1 = 20;
    ConvLambda = 0;
    ConvFreq = 0;
    ConvTarget.clear();
}

namespace {

// The step count a height asks for; the thresholds are strict, so a height of
// exactly 3, 10 or 20 wavelengths stays at the lower level.
std::uint32_t StepsForHeight(double heightWavelengths) {
    if (heightWavelengths > 20) return 1440;
    if (heightWavelengths > 10) return 720;
    if (heightWavelengths > 3) return 360;
    return 180;
}

}  // namespace

std::uint32_t IntegrationStepsForHeight(const std::string& heightText, char decimalSeparator) {
    // A text that does not convert counts as height 0, which asks for nothing.
    return StepsForHeight(ParseNumber(heightText, decimalSeparator).value_or(0));
}

void RaiseIntegrationStepsForHeight(const std::string& heightText, char decimalSeparator) {
    IntegrationSteps =
        std::max(IntegrationSteps, IntegrationStepsForHeight(heightText, decimalSeparator));
}

}  // namespace quandrel
