#include "cli/study_command.h"

#include <string>
#include <variant>

#include "cli/exit_status.h"
#include "cli/message_output.h"
#include "cli/printable_text.h"
#include "cli/study_arguments.h"
#include "cli/study_json.h"
#include "studies/study.h"
#include "studies/study_csv.h"

namespace quandrel {

namespace {

// "study: 1200 of 40401 points" over itself on a terminal, wiped at the end.
class TerminalProgress {
  public:
    explicit TerminalProgress(std::ostream& err) : err_(err) {}
    void operator()(std::size_t done, std::size_t total) const {
        err_ << "\rstudy: " << done << " of " << total << " points" << std::flush;
        if (done == total) err_ << "\r\033[K" << std::flush;
    }

  private:
    std::ostream& err_;
};

int RunStudyCommand(const CliRequest& request, const CliOutput& output) {
    const auto axes = ParseStudyAxes(request.vary, output.decimalSeparator);
    if (const auto* error = std::get_if<std::string>(&axes)) {
        output.err << "quandrel-cli: " << PrintableText(*error) << '\n' << CliUsageSummary();
        return ExitUsage;
    }
    const Study study{request.texts, request.sector, std::get<std::vector<StudyAxis>>(axes),
                      request.fast ? StudyEvaluation::Vectorised : StudyEvaluation::Plain};
    if (const auto refusal = StudyBaseRefusal(study, output.decimalSeparator)) {
        WriteMessage(request, output, *refusal);
        return ExitMessage;
    }
    ParallelControl control;
    if (output.errIsTerminal) control.progress = TerminalProgress(output.err);
    const StudyResult result = RunStudy(study, output.decimalSeparator, control);
    if (request.format == "json") {
        WriteStudyJson(output.out, request, study, result, output.decimalSeparator,
                       output.language);
    } else {
        WriteStudyCsv(output.out, study, result, output.language);
    }
    return ExitSuccess;
}

}  // namespace

CliSubcommand StudySubcommand() {
    // The points are computed as the efficiency command computes them: no search.
    return {"study",
            "the figures over a range of one or two inputs, as CSV or json; a refused point is "
            "a row of its own",
            {CliOptionGroup::Grid, CliOptionGroup::Antenna, CliOptionGroup::Frequency,
             CliOptionGroup::Sector, CliOptionGroup::Output},
            {"csv", "json"},
            RunStudyCommand};
}

}  // namespace quandrel
