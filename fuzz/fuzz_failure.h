#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quandrel::fuzz {

// A finding: says what was wrong on stderr, where scripts/fuzz-mutant looks
// for it, and ends the run so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const std::string& what, const std::string& detail) {
    std::fprintf(stderr, "commands_fuzz: %s: \"%s\"\n", what.c_str(), detail.c_str());
    std::abort();
}

}  // namespace quandrel::fuzz
