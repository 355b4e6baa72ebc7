#include "studies/study.h"

#include "commands/command_steps.h"
#include "commands/input_rules.h"
#include "commands/messages.h"
#include "commands/program_state.h"
#include "platform/fp_fault.h"
#include "studies/fast_study_point.h"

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

StudyResult RunStudy(const Study& study, char decimalSeparator, const ParallelControl& control) {
    StudyResult result;
    result.rows.resize(StudyPointCount(study));
    const std::size_t done = RunPointsInParallel(
        result.rows.size(),
        [&](std::size_t index) {
            result.rows[index] = ComputeStudyPoint(study, index, decimalSeparator);
        },
        control);
    result.cancelled = done < result.rows.size();
    result.rows.resize(done);
    return result;
}

}  // namespace quandrel
