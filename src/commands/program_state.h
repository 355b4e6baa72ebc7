#pragma once

#include <cstdint>
#include <string>

namespace quandrel {

// Program-wide values shared by the windows and the commands; all live on the
// GUI thread (IntegrationSteps is the model's, see model/integration_steps.h).
extern bool CalcDone;        // a main-window calculation or search has succeeded
extern double SectorTheta0;  // last accepted sector of the efficiency window, degrees
extern double SectorTheta1;
extern double ConvLambda;       // length handed to and from the converter, wavelengths
extern double ConvFreq;         // frequency handed to and from the converter, MHz
extern std::string ConvTarget;  // "LField" or "DField": where the converter writes back

// The main window's creation: IntegrationSteps 180, CalcDone false, sector 0..20;
// the converter's values go back to their start values (0, 0, empty) as well.
void ResetProgramState();

// The height field's change: raises IntegrationSteps to the level the height
// text asks for (360 above 3, 720 above 10, 1440 above 20 wavelengths), never
// lowers it. A text that does not convert changes nothing. Hidden from
// threaded work (see model/integration_steps.h).
#ifndef QUANDREL_THREADED_WORK
void RaiseIntegrationStepsForHeight(const std::string& heightText, char decimalSeparator);
#endif

// The step count one change of the height field to `heightText` gives when the
// count starts from 180: what a fresh command at that height integrates with.
std::uint32_t IntegrationStepsForHeight(const std::string& heightText, char decimalSeparator);

}  // namespace quandrel
