#include "cli/study_command.h"

#include <cerrno>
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
    const auto jobs = ParseStudyJobs(request.jobs);
    std::optional<std::string> clash;
    if (const auto* parsed = std::get_if<std::vector<StudyAxis>>(&axes))
        clash = GroundAxisClash(*parsed, request.given);
    const std::string* errors[] = {std::get_if<std::string>(&axes), std::get_if<std::string>(&jobs),
                                   clash ? &*clash : nullptr};
    for (const std::string* error : errors) {
        if (error == nullptr) continue;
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
    control.threads = std::get<unsigned>(jobs);
    if (output.errIsTerminal) control.progress = TerminalProgress(output.err);
    // Each row is written as soon as the rows before it are, so that the
    // memory held stays the same whatever the study's size. A stream that
    // fails stops the study. The write runs on a worker thread, and the
    // program reads why the output failed from errno on this one: it is
    // carried over.
    std::ostream& out = output.out;
    int failedWrite = 0;
    const auto written = [&] {
        if (out) return true;
        failedWrite = errno;
        return false;
    };
    if (request.format == "json") {
        StudyJsonStream document(out, request, study, output.decimalSeparator, output.language);
        const StudyStreamEnd end =
            StreamStudy(study, output.decimalSeparator, control, [&](StudyRow&& row) {
                document.Row(row);
                return written();
            });
        if (!end.stopped) document.Finish();
    } else {
        WriteStudyCsvHeader(out, study);
        StreamStudy(study, output.decimalSeparator, control, [&](StudyRow&& row) {
            WriteStudyCsvRow(out, study, row, output.language);
            return written();
        });
    }
    if (failedWrite != 0) errno = failedWrite;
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
