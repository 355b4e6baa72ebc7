/*
 * Fills the angle and ground columns and computes fields from them, or straight from angles. One
 * choice, made at the first call and kept, sends each of these computations either to a set of
 * vector entries or to the double steps. For the column path, the angles are set first, then the
 * ground from those angles, then the fields; new angles need the ground formed again.
 */
#include "model/field_lanes.h"

#include <cstdlib>
#include <cstring>

#include "model/field_lanes_steps.h"
#include "model/field_lanes_vector.h"

namespace quandrel::fast {

namespace {

// Only the exact lowercase word counts: unset, empty or "OFF" leaves the vector entries in use.
bool ScalarDispatchAsked() {
    const char* setting = std::getenv("QUANDREL_VECTOR_FIELD");
    return setting != nullptr && std::strcmp(setting, "off") == 0;
}

// The fastest set of the vector field's entries the processor runs, or none.
const vector::Entries* ChosenEntries() {
    static const vector::Entries* const chosen = [] {
        const vector::Entries* fastest = nullptr;
        if (ScalarDispatchAsked()) return fastest;
        for (const vector::Entries& entries : vector::CompiledEntries()) {
            // No break: the last set that runs wins, so the list must go from slowest to fastest.
            // Its address outlives the loop, so the entries must too.
            if (entries.runs()) fastest = &entries;
        }
        return fastest;
    }();
    return chosen;
}

}  // namespace

bool VectorFieldAvailable() {
    return ChosenEntries() != nullptr;
}

Vibrator VibratorOf(bool ideal, double kL, double kH, double eps, double sigma, double f) {
    Vibrator vibrator;
    vibrator.ideal = ideal;
    vibrator.kL = kL;
    vibrator.kH = kH;
    vibrator.eps = eps;
    vibrator.epsIm = unchecked::PermittivityImag(ideal, sigma, f);
    // Derived from kL, as epsIm is from f: changing kL later leaves these terms stale.
    vibrator.length = unchecked::LengthTermsOf(kL);
    return vibrator;
}

void AngleColumns::Set(const std::vector<double>& thetas) {
    std::vector<unchecked::AngleTerms> terms;
    terms.reserve(thetas.size());
    for (double theta : thetas) terms.push_back(unchecked::AngleTermsAt(theta));
    SetTerms(terms);
}

void AngleColumns::SetTerms(const std::vector<unchecked::AngleTerms>& terms) {
    // Clearing keeps the capacity, so refilling with no more samples allocates nothing.
    for (std::vector<double>& column : columns_) {
        column.clear();
        column.reserve(terms.size());
    }
    for (const unchecked::AngleTerms& a : terms) {
        columns_[S].push_back(a.s);
        columns_[C].push_back(a.c);
        columns_[OnePlusS].push_back(a.onePlusS);
        columns_[OneMinusS].push_back(a.oneMinusS);
        columns_[OverOnePlusS].push_back(a.overOnePlusS);
        columns_[OverOneMinusS].push_back(a.overOneMinusS);
    }
}

// SetGround calls this before storing through Data, which cannot grow a column.
void GroundColumns::Resize(std::size_t size) {
    for (std::vector<double>& column : columns_) column.resize(size);
}

void GroundColumns::Set(const AngleColumns& angles, double eps, double epsIm) {
    if (const vector::Entries* lanes = ChosenEntries()) {
        lanes->setGround(angles, eps, epsIm, *this);
    } else {
        steps::SetGround<double>(angles, eps, epsIm, *this);
    }
}

void FieldsOfColumns(const Vibrator& vibrator, const AngleColumns& angles,
                     const GroundColumns& ground, unchecked::Zones zones, double* fields) {
    if (const vector::Entries* lanes = ChosenEntries()) {
        lanes->fieldsOfColumns(vibrator, angles, ground, zones, fields);
    } else {
        steps::FieldsOfColumns<double>(vibrator, angles, ground, zones, fields);
    }
}

// Four lanes take ten angles as groups of 4, 4 and 2.
void FieldsAtAngles(const Vibrator& vibrator, const double* theta, std::size_t count,
                    double* fields) {
    if (const vector::Entries* lanes = ChosenEntries()) {
        lanes->fieldsAtAngles(vibrator, theta, count, fields);
    } else {
        steps::FieldsAtAngles<double>(vibrator, theta, count, fields);
    }
}

}  // namespace quandrel::fast
