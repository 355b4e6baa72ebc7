#pragma once

// Judges the figures the commands show against the 50-digit model: a figure
// is right when it is the value of the model rounded to the digits shown.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "commands/commands.h"
#include "commands/input_rules.h"
#include "commands/program_state.h"
#include "model/integration_steps.h"
#include "model/wire_steps.h"
#include "model_oracle.h"
#include "platform/number_text.h"

namespace quandrel::oracle {

// One set of main-window texts, written with a full stop.
struct Point {
    bool ideal = false;
    std::string length, height, angle, eps = "13", sigma = "5E-3", f = "14";

    // A point over the standard ground's texts.
    static Point At(bool ideal, std::string length, std::string height, std::string angle) {
        Point point;
        point.ideal = ideal;
        point.length = std::move(length);
        point.height = std::move(height);
        point.angle = std::move(angle);
        return point;
    }

    MainWindowTexts Texts() const {
        MainWindowTexts texts;
        texts.IdealGNDCheckBox = ideal;
        texts.LField = length;
        texts.DField = height;
        texts.ThetaField = angle;
        texts.EPSField = eps;
        texts.SigmaField = sigma;
        texts.FreqField = f;
        return texts;
    }
    Inputs Exact() const { return FromTexts(ideal, length, height, angle, eps, sigma, f); }
    std::string Describe() const {
        return (ideal ? "ideal L=" : "real L=") + length + " H=" + height + " angle=" + angle +
               (ideal ? "" : " eps=" + eps + " sigma=" + sigma + " f=" + f);
    }
};

// The step count a fresh window reaches for the point's height text.
inline std::uint32_t ProgramWideStepsAt(const Point& point) {
    ResetProgramState();
    RaiseIntegrationStepsForHeight(point.height, '.');
    return IntegrationSteps;
}

// The step count of the program's evaluation at the point: that count, or
// more where the wire needs it.
inline std::uint32_t StepsAt(const Point& point) {
    const ValidatedInputs in =
        ApplyInputRules(point.Texts(), GainCalculationRules, AngleWording::MainWindow, '.').inputs;
    return IntegrationStepsFor(ProgramWideStepsAt(point), in.kL, in.kH);
}

// The texts that a value within 1e-13 relative of the model's rounds to: one
// text, or two where the model's value lies that close to a rounding midpoint
// (the double arithmetic may then round either way).
inline std::vector<std::string> RoundedTexts(const Real& value, int precision, int digits) {
    const Real margin("1e-13");
    std::vector<std::string> texts;
    for (const Real& v : {Real(value * (1 - margin)), Real(value * (1 + margin))}) {
        const std::string text = FormatFixed(static_cast<double>(v), precision, digits, '.');
        if (texts.empty() || texts.front() != text) texts.push_back(text);
    }
    return texts;
}

// The piece of `line` between `before` and the next `after`; empty when absent.
inline std::string Between(const std::string& line, const std::string& before,
                           const std::string& after) {
    const std::size_t start = line.find(before);
    if (start == std::string::npos) return {};
    const std::size_t from = start + before.size();
    const std::size_t end = line.find(after, from);
    return end == std::string::npos ? std::string() : line.substr(from, end - from);
}

// The model at one set of inputs, its total power and each entry of its
// pattern computed once when first needed.
class ModelAt {
  public:
    ModelAt(const Inputs& in, std::uint32_t steps)
        : in_(in),
          steps_(steps),
          vibrator_(VibratorOf(in.ideal, in.kL, in.kH, in.eps, in.sigma, in.f)) {}
    // With the total power given (a converged value, say) instead.
    ModelAt(const Inputs& in, std::uint32_t steps, const Real& power)
        : in_(in),
          steps_(steps),
          vibrator_(VibratorOf(in.ideal, in.kL, in.kH, in.eps, in.sigma, in.f)),
          power_(power) {}
    const Inputs& In() const { return in_; }
    std::uint32_t Steps() const { return steps_; }
    const Real& Power() {
        if (!power_) power_ = RadiatedPower(in_, steps_);
        return *power_;
    }
    // The pattern table's entry at `degree` (0 to 180), in dBi.
    const Real& PatternEntryDbi(int degree) {
        std::optional<Real>& entry = pattern_[static_cast<std::size_t>(degree)];
        if (!entry) entry = PatternDbi(vibrator_, in_.asDoubles, degree, Power());
        return *entry;
    }

  private:
    Inputs in_;
    std::uint32_t steps_;
    Vibrator vibrator_;
    std::optional<Real> power_;
    std::vector<std::optional<Real>> pattern_ = std::vector<std::optional<Real>>(181);
};

// The model at the exact inputs and, for a second opinion, at the doubles
// nearest to them: the program is right when it shows what the model gives
// at either, since no program in doubles can hold the typed values more
// closely than that.
struct Models {
    Models(const Inputs& exact, std::uint32_t steps)
        : exact(exact, steps), nearest(NearestDoubles(exact), steps) {}
    // Both with the same given total power, which the rounding of the inputs
    // to doubles moves by far less than any figure shows.
    Models(const Inputs& exact, std::uint32_t steps, const Real& power)
        : exact(exact, steps, power), nearest(NearestDoubles(exact), steps, power) {}
    ModelAt exact;
    ModelAt nearest;
};

// The unit of the last digit a number text shows (a full stop as its
// separator): 10^-d for d digits after the separator, scaled by its exponent
// where it has one.
inline double LastDigitUnit(const std::string& text) {
    const std::size_t exponent = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, exponent);
    const std::size_t point = mantissa.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int scale = exponent == std::string::npos ? 0 : std::stoi(text.substr(exponent + 1));
    return std::pow(10.0, scale - decimals);
}

// How a shown figure must match the model's value: rounded from it, or
// within one unit of its last digit (the figures against a converged
// integral, which the program's own count resolves to that).
enum class Match { Rounded, WithinOneUnit };

// The tally of one judged run: how many figures were shown and which were wrong.
struct Verdict {
    int figures = 0;
    std::vector<std::string> wrong;
    Match match = Match::Rounded;

    // Another tally's figures, and its wrong ones after these.
    void Add(const Verdict& other) {
        figures += other.figures;
        wrong.insert(wrong.end(), other.wrong.begin(), other.wrong.end());
    }

    // `figure` gives the model's unrounded value at a ModelAt.
    template <class Figure>
    void Judge(const std::string& what, const std::string& shown, Models& models, int precision,
               int digits, Figure figure) {
        ++figures;
        // The doubles the program reads first: they match far more often,
        // so that the exact inputs' model is mostly never formed.
        const Real atNearest = figure(models.nearest);
        if (Matches(shown, atNearest, RoundedTexts(atNearest, precision, digits))) return;
        const Real atExact = figure(models.exact);
        const std::vector<std::string> exact = RoundedTexts(atExact, precision, digits);
        if (Matches(shown, atExact, exact)) return;
        std::ostringstream message;
        message << what << ": shown '" << shown << "', the model gives '" << exact.front() << "'";
        wrong.push_back(message.str());
    }

  private:
    // Whether `shown` matches the model's `value`, rounded as `rounded`.
    bool Matches(const std::string& shown, const Real& value,
                 const std::vector<std::string>& rounded) const {
        for (const std::string& text : rounded) {
            if (shown == text) return true;
        }
        if (match != Match::WithinOneUnit || shown.empty()) return false;
        const Real distance = abs(Real(std::strtod(shown.c_str(), nullptr)) - value);
        return distance <= LastDigitUnit(shown) * (1 + 1e-9);
    }
};

// The gain line, the arc-level line and, where `pattern` is given, every entry
// of the pattern of a result against the model at the result's length (the
// pattern's verdict goes there). Without it the arc level is judged against
// the model's largest entry among those the program puts within 0.05 dB of its
// maximum, which is where the model's maximum lies unless the program is off
// by more than that.
inline void JudgeGainResult(const std::string& where, Models& models, const CommandResult& result,
                            Verdict& verdict, Verdict* pattern) {
    const std::string& gainLine = result.lines.at(0);
    verdict.Judge(where + " Ga", Between(gainLine, "Ga = ", " dBi"), models, 10, 7,
                  [](ModelAt& m) { return GainDbi(m.In(), m.Power()); });
    const bool loop = LoopCurrent(models.exact.In());
    // The searches' "Lopt" line has the gain but no resistance.
    if (gainLine.rfind("Lopt", 0) != 0)
        verdict.Judge(where + (loop ? " Zrad" : " Zre"),
                      Between(gainLine, loop ? "; Zrad = " : ";   Zre = ", " Ohm"), models, 12, 7,
                      [](ModelAt& m) { return ResistanceOhm(m.Power()); });

    double shownMaximum = result.gainsDbi[0];
    for (double entry : result.gainsDbi) shownMaximum = std::fmax(shownMaximum, entry);
    const auto judged = [&](int i) {
        return pattern || result.gainsDbi[static_cast<std::size_t>(i)] >= shownMaximum - 0.05;
    };
    const auto level = [&](ModelAt& m) {
        Real maximum = -1000;
        for (int i = 0; i <= 180; ++i) {
            if (judged(i)) maximum = std::max(maximum, m.PatternEntryDbi(i));
        }
        return maximum;
    };
    verdict.Judge(where + " arc level", Between(result.lines.at(1), "Outer arc level: ", " dBi"),
                  models, 5, 2, level);
    if (!pattern) return;
    // The CSV and json figures: within 1e-12 relative, or 1e-12 dB near 0 dBi.
    // Entries more than 60 dB below the maximum (twice the plot's window) are
    // left out: at such a null the field is what remains of two nearly equal
    // terms, and its digits hang on the rounding of sin(theta) to a double.
    // Not so the horizons over real ground: there the field is small because
    // the ground's 1 + Gamma is, in proportion to sin(theta), which the model
    // at the nearest doubles takes as the program does.
    for (int i = 0; i <= 180; ++i) {
        const double shown = result.gainsDbi[static_cast<std::size_t>(i)];
        const bool horizon = i == 0 || i == 180;
        if (shown < shownMaximum - 60 && !(horizon && !models.exact.In().ideal)) continue;
        ++pattern->figures;
        const auto near = [&](ModelAt& m) {
            const double expected = static_cast<double>(m.PatternEntryDbi(i));
            return std::fabs(shown - expected) <= 1e-12 * std::fmax(1.0, std::fabs(expected));
        };
        // The nearest doubles first, as Verdict::Judge takes them.
        if (near(models.nearest) || near(models.exact)) continue;
        std::ostringstream message;
        message.precision(17);
        message << where << " pattern at " << i << " deg: " << shown << ", the model gives "
                << static_cast<double>(models.exact.PatternEntryDbi(i));
        pattern->wrong.push_back(message.str());
    }
}

// Runs `judge(i, shown, pattern)` for i = 0 .. count-1 on a few threads (the
// model's 50-digit arithmetic is slow) and adds up the verdicts in the order
// of i: the shown figures and the pattern entries apart.
template <class Judge>
void JudgeInParallel(std::size_t count, Judge judge, Verdict& shown, Verdict& pattern) {
    // Boost.Multiprecision may fill its epsilon on first use, unguarded
    // (its own series read it): filled here, the threads only read it.
    using boost::multiprecision::et_on;
    std::numeric_limits<boost::multiprecision::number<Real::backend_type, et_on>>::epsilon();
    // Each part judges as its total does.
    std::vector<Verdict> shownParts(count, Verdict{0, {}, shown.match});
    std::vector<Verdict> patternParts(count, Verdict{0, {}, pattern.match});
    std::atomic<std::size_t> next{0};
    const unsigned threadCount = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) {
                judge(i, shownParts[i], patternParts[i]);
            }
            FreeThreadCaches();
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < count; ++i) {
        shown.Add(shownParts[i]);
        pattern.Add(patternParts[i]);
    }
}

inline std::string Summary(const Verdict& verdict) {
    std::string text = std::to_string(verdict.figures - static_cast<int>(verdict.wrong.size())) +
                       " of " + std::to_string(verdict.figures) + " figures right";
    for (std::size_t i = 0; i < verdict.wrong.size() && i < 30; ++i) {
        text += "\n  " + verdict.wrong[i];
    }
    return text;
}

}  // namespace quandrel::oracle
