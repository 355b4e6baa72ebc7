/*
 * One table drives the code here: each varied input has a row with the rules of the fields it
 * sets, its caption and its first range. The list of inputs, the facts and the search by name walk
 * its rows in order, so moving a row reorders the list. A number's name comes from its field's
 * input rule, while the ground has its own.
 */
#include "studies/study_inputs.h"

// Qt's translation tools find the captions by this mark; this layer links no
// Qt, so the mark is spelled as Qt's.
#define QT_TRANSLATE_NOOP(scope, x) x

namespace quandrel {

const char* const StudyInputContext = "quandrel::StudyInput";

namespace {

// Both ends count as points, so the step is (to - from) / (count - 1): 0.05 to 1 in 96 points
// steps by 0.01.
const StudyInputFacts StudyInputs[] = {
    {StudyInput::Length,
     {InputRule::Length},
     QT_TRANSLATE_NOOP("quandrel::StudyInput", "Длина вибратора, L"),
     {0.05, 1, 96}},
    {StudyInput::Height,
     {InputRule::Height},
     QT_TRANSLATE_NOOP("quandrel::StudyInput", "Высота над землей, L"),
     {0, 2, 101}},
    {StudyInput::Angle,
     {InputRule::Angle},
     QT_TRANSLATE_NOOP("quandrel::StudyInput", "Угол возвышения, град."),
     {1, 89, 89}},
    {StudyInput::Freq,
     {InputRule::Frequency},
     QT_TRANSLATE_NOOP("quandrel::StudyInput", "Частота, МГц"),
     {1, 30, 59}},
    {StudyInput::Eps,
     {InputRule::Permittivity},
     QT_TRANSLATE_NOOP("quandrel::StudyInput", "EPS"),
     {2, 80, 79}},
    {StudyInput::Sigma,
     {InputRule::Conductivity},
     QT_TRANSLATE_NOOP("quandrel::StudyInput", "Sigma, См/м"),
     {0, 0.05, 51}},
    {StudyInput::Ground,
     {InputRule::Permittivity, InputRule::Conductivity},
     QT_TRANSLATE_NOOP("quandrel::StudyInput", "Грунт"),
     {0, 0, 0}},
};

const char* const GroundName = "ground";

}  // namespace

const std::vector<StudyInput>& AllStudyInputs() {
    static const std::vector<StudyInput> inputs = [] {
        std::vector<StudyInput> all;
        for (const StudyInputFacts& facts : StudyInputs) all.push_back(facts.input);
        return all;
    }();
    return inputs;
}

const StudyInputFacts& FactsOf(StudyInput input) {
    for (const StudyInputFacts& facts : StudyInputs) {
        if (facts.input == input) return facts;
    }
    // An input without a row gets the length's facts, as a reference must be returned.
    return StudyInputs[0];
}

const InputField& StudyInputField(StudyInput input) {
    return FieldOf(FactsOf(input).rules.front());
}

bool VariesGround(StudyInput input) {
    return input == StudyInput::Ground;
}

const char* StudyInputName(StudyInput input) {
    // The ground's first rule is Permittivity, so without this test it would share the name of
    // EPS.
    return VariesGround(input) ? GroundName : StudyInputField(input).name;
}

std::optional<StudyInput> StudyInputNamed(std::string_view name) {
    for (const StudyInputFacts& facts : StudyInputs) {
        // The match is exact, case included.
        if (name == StudyInputName(facts.input)) return facts.input;
    }
    return std::nullopt;
}

}  // namespace quandrel
