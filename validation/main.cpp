// Checks the radiation model against the NEC-2 method-of-moments solver
// (nec2c) for the antennas both describe alike, prints both programs'
// figures side by side and fails when they part beyond the tolerances.
//
// quandrel-nec-compare --nec2c PATH [--table FILE] [--work-dir DIR]
//   --nec2c     the solver's executable
//   --table     also write the tables to FILE
//   --work-dir  keep the decks and listings in DIR (default: a temporary
//               directory, removed at the end)
// Exit status: 0 all figures within tolerance, 1 some beyond it, 2 the
// comparison could not be made (usage, a failed run), 77 no solver at PATH
// (CTest's skip status: the comparison was not made, and the run says so).

#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comparison_table.h"
#include "cross_validation.h"
#include "nec_process.h"

namespace {

constexpr int WithinTolerance = 0;
constexpr int BeyondTolerance = 1;
constexpr int CannotCompare = 2;
constexpr int SolverAbsent = 77;

const char Usage[] = "usage: quandrel-nec-compare --nec2c PATH [--table FILE] [--work-dir DIR]\n";

bool ReadOptions(int argc, char** argv, std::map<std::string, std::string>& options) {
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if ((name != "--nec2c" && name != "--table" && name != "--work-dir") || i + 1 >= argc) {
            return false;
        }
        options[name] = argv[i + 1];
    }
    return options.count("--nec2c") == 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!ReadOptions(argc, argv, options)) {
        std::cerr << Usage;
        return CannotCompare;
    }
    const std::string& nec2c = options["--nec2c"];
    if (!quandrel::IsExecutable(nec2c)) {
        std::cerr << "nec2c not found (" << nec2c
                  << "): install the Debian package nec2c (scripts/setup does) and "
                     "configure again\n";
        return SolverAbsent;
    }
    try {
        std::unique_ptr<quandrel::TemporaryDirectory> scratch;
        std::string workDir = options["--work-dir"];
        if (workDir.empty()) {
            scratch = std::make_unique<quandrel::TemporaryDirectory>();
            workDir = scratch->path();
        }
        const quandrel::CrossValidationSetup setup;
        const quandrel::CrossValidation result =
            quandrel::RunCrossValidation(setup, nec2c, workDir);
        const std::string table = quandrel::ComparisonTableText(setup, result);
        std::cout << table;
        if (options.count("--table")) {
            std::ofstream tableFile(options["--table"]);
            tableFile << table;
            if (!tableFile) {
                std::cerr << "cannot write " << options["--table"] << "\n";
                return CannotCompare;
            }
        }
        const std::vector<std::string> failures = quandrel::ToleranceFailures(result);
        for (const std::string& failure : failures)
            std::cerr << "beyond tolerance: " << failure << "\n";
        return failures.empty() ? WithinTolerance : BeyondTolerance;
    } catch (const std::exception& error) {
        std::cerr << "quandrel-nec-compare: " << error.what() << "\n";
        return CannotCompare;
    }
}
