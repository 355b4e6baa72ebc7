#pragma once

#include <gtest/gtest.h>

#include "commands/program_state.h"

namespace quandrel {

// Every test starts from the program's start values, whatever ran before.
class FreshProgramState : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

}  // namespace quandrel
