#include "studies/study.h"

#include <algorithm>

#include "commands/command_steps.h"
#include "commands/input_rules.h"
#include "commands/messages.h"
#include "commands/program_state.h"
#include "platform/fp_fault.h"
#include "studies/fast_study_point.h"
#include "studies/ordered_rows.h"

namespace quandrel {

StudyRow ComputeStudyPoint(const Study& study, std::size_t index, char decimalSeparator) {
    StudyRow row;
    row.values = StudyPointValues(study, index);
    const MainWindowTexts texts = StudyPointTexts(study, index, decimalSeparator);
    const InputCheck check =
        ApplyInputRules(texts, GainCalculationRules, AngleWording::MainWindow, decimalSeparator);
    if (check.failure) {
        row.message = check.failure;
        return row;
    }
    // The sector passed StudyBaseRefusal, which reads it the same way.
    const SectorCheck sector = CheckSector(study.sector, decimalSeparator);
    const std::uint32_t steps = IntegrationStepsForHeight(texts.DField, decimalSeparator);
    if (study.evaluation == StudyEvaluation::Vectorised) {
        row.figures = FastEfficiencyFigures(check.inputs, sector, steps);
        if (row.figures) return row;
    }
    try {
        row.figures = EfficiencyFigures(check.inputs, sector, steps);
    } catch (const FloatingPointFault& fault) {
        row.message = FaultMessage(fault.kind());
    }
    return row;
}

StudyRow NotComputedRow(const Study& study, std::size_t index) {
    return {StudyPointValues(study, index), std::nullopt, MessageId::NotComputed};
}

StudyStreamEnd StreamStudy(const Study& study, char decimalSeparator,
                           const ParallelControl& control, const StudyRowSink& sink) {
    const std::size_t total = StudyPointCount(study);
    OrderedRows rows(std::clamp<std::size_t>(total, 1, StudyRowWindow), sink);
    StudyStreamEnd end;
    try {
        const std::size_t done = RunPointsInParallel(
            total,
            [&](std::size_t index) {
                rows.WaitForRoom(index);
                rows.Put(index, ComputeStudyPoint(study, index, decimalSeparator));
            },
            control);
        end.cancelled = done < total;
    } catch (const StudyOutputStopped&) {
        end.stopped = true;
    }
    end.rows = rows.Delivered();
    return end;
}

StudyResult RunStudy(const Study& study, char decimalSeparator, const ParallelControl& control) {
    StudyResult result;
    result.rows.reserve(StudyPointCount(study));
    result.cancelled = StreamStudy(study, decimalSeparator, control, [&](StudyRow&& row) {
                           result.rows.push_back(std::move(row));
                           return true;
                       }).cancelled;
    return result;
}

}  // namespace quandrel
