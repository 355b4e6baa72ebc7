#include "commands/program_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "fresh_program_state.h"
#include "model/integration_steps.h"

namespace quandrel {
namespace {

using IntegrationStepsRules = FreshProgramState;  // and the other program-wide values

TEST_F(IntegrationStepsRules, OneHeightFromTheStart) {
    const struct {
        const char* height;
        std::uint32_t expectedSteps;
    } cases[] = {
        {"3", 180},     {"3.5", 360}, {"10", 360},  {"15", 720},    {"20", 720},
        {"20.5", 1440}, {"0", 180},   {"", 180},    {"abc", 180},   {"-25", 180},
        {"25E-2", 180}, {"1E1", 360}, {"3,5", 180}, {"1E400", 180},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.height);
        IntegrationSteps = 1440;  // the count of a fresh command ignores the global
        EXPECT_EQ(IntegrationStepsForHeight(row.height, '.'), row.expectedSteps);
        IntegrationSteps = 180;
        RaiseIntegrationStepsForHeight(row.height, '.');
        EXPECT_EQ(IntegrationSteps, row.expectedSteps);
    }
}

TEST_F(IntegrationStepsRules, NeverLowered) {
    const struct {
        const char* name;
        std::vector<const char*> heights;
        std::uint32_t expectedSteps;
    } cases[] = {
        {"25 then 5", {"25", "5"}, 1440}, {"typing 25 passes through 2", {"2", "25"}, 1440},
        {"25 then 1", {"25", "1"}, 1440}, {"15 then 5 then a letter", {"15", "5", "x"}, 720},
        {"5 then 15", {"5", "15"}, 720},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        IntegrationSteps = 180;
        for (const char* height : row.heights) RaiseIntegrationStepsForHeight(height, '.');
        EXPECT_EQ(IntegrationSteps, row.expectedSteps);
    }
}

TEST_F(IntegrationStepsRules, ReadsTheHeightWithTheLocaleSeparator) {
    RaiseIntegrationStepsForHeight("3,5", ',');
    EXPECT_EQ(IntegrationSteps, 360u);
}

TEST_F(IntegrationStepsRules, ResetGivesAllStartValues) {
    IntegrationSteps = 1440;
    CalcDone = true;
    SectorTheta0 = 10;
    SectorTheta1 = 30;
    ConvLambda = 1;
    ConvFreq = 7;
    ConvTarget = "DField";
    ResetProgramState();
    EXPECT_EQ(IntegrationSteps, 180u);
    EXPECT_FALSE(CalcDone);
    EXPECT_EQ(SectorTheta0, 0);
    EXPECT_EQ(SectorTheta1, 20);
    EXPECT_EQ(ConvLambda, 0);
    EXPECT_EQ(ConvFreq, 0);
    EXPECT_EQ(ConvTarget, "");
}

}  // namespace
}  // namespace quandrel
