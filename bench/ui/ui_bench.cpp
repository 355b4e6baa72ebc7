// What a press of the main window's buttons costs, end to end: reading the
// texts, the command, and drawing and writing its result. And what the study
// window's curve costs once its last point is computed, and when "Показать"
// switches to another figure of the same rows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ui/Unit1.h"
#include "ui/study/study_chart_data.h"
#include "ui/study/study_curve.h"
#include "ui/study/study_quantities.h"

namespace {

using namespace quandrel;

void BM_CalculateButton(benchmark::State& state) {
    quandrel::TForm1 form;
    for (auto _ : state) form.Button1Click();
}
BENCHMARK(BM_CalculateButton)->Unit(benchmark::kMillisecond);

void BM_MaximumGainButton(benchmark::State& state) {
    quandrel::TForm1 form;
    const QString typedLength = form.LField->text();
    for (auto _ : state) {
        // Every search starts from the typed length, not from the last optimum.
        state.PauseTiming();
        form.LField->setText(typedLength);
        state.ResumeTiming();
        form.Button2Click();
    }
}
BENCHMARK(BM_MaximumGainButton)->Unit(benchmark::kMillisecond);

// The same at the longest wire and the greatest height the rules accept,
// where each evaluation takes 46080 intervals; the search from 1000
// wavelengths downwards.
void TypeLongestAndHighest(quandrel::TForm1& form) {
    form.LField->setText(QStringLiteral("1000"));
    form.DField->setText(QStringLiteral("10000"));
}

void BM_CalculateButtonLongestAndHighest(benchmark::State& state) {
    quandrel::TForm1 form;
    TypeLongestAndHighest(form);
    for (auto _ : state) form.Button1Click();
}
BENCHMARK(BM_CalculateButtonLongestAndHighest)->Unit(benchmark::kMillisecond);

void BM_MaximumGainButtonLongestAndHighest(benchmark::State& state) {
    quandrel::TForm1 form;
    TypeLongestAndHighest(form);
    form.Step0Field->setText(QStringLiteral("-1E-1"));
    for (auto _ : state) {
        state.PauseTiming();
        form.LField->setText(QStringLiteral("1000"));
        state.ResumeTiming();
        form.Button2Click();
    }
}
BENCHMARK(BM_MaximumGainButtonLongestAndHighest)->Unit(benchmark::kMillisecond);

// The rows of a length study of `count` points, with figures that wander
// from point to point as a long wire's do, so that every pixel column of the
// curve has its own lowest and highest value.
StudyResult RowsOfALongCurve(const Study& study) {
    StudyResult result;
    const std::size_t count = StudyPointCount(study);
    result.rows.reserve(count);
    std::uint32_t noise = 12345;
    for (std::size_t i = 0; i < count; ++i) {
        noise = noise * 1664525u + 1013904223u;
        const std::vector<double> values = StudyPointValues(study, i);
        CommandFigures figures;
        figures.gainDbi = 5 * std::sin(40 * values[0]) + (noise >> 8) * 1e-7;
        figures.resistanceOhm = 30 + values[0];
        figures.pattern.takeoffDeg = 45 + 30 * std::cos(7 * values[0]);
        result.rows.push_back({values, figures, std::nullopt});
    }
    return result;
}

// The curve of a study of N points as the study window shows it, each
// iteration the next of `quantities` in turn: its data taken from the rows
// for that figure, handed to the chart, and the chart painted once.
void ShowCurves(benchmark::State& state, const std::vector<const StudyQuantity*>& quantities) {
    Study study;
    study.axes = {{StudyInput::Length, 0.05, 1, static_cast<std::size_t>(state.range(0))}};
    const StudyResult rows = RowsOfALongCurve(study);
    StudyCurve view;
    view.resize(840, 480);
    view.show();
    std::size_t next = 0;
    for (auto _ : state) {
        const StudyQuantity& quantity = *quantities[next];
        view.SetData(StudyCurveData(study, rows, quantity, quantity.caption));
        view.viewport()->repaint();
        next = (next + 1) % quantities.size();
    }
}

// From the last point of a study to its curve on screen.
void BM_StudyCurveShown(benchmark::State& state) {
    ShowCurves(state, {&StudyQuantities()[0]});
}
BENCHMARK(BM_StudyCurveShown)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// "Показать" switched between the gain and the takeoff angle, back and forth.
void BM_StudyCurveQuantitySwitched(benchmark::State& state) {
    ShowCurves(state, {&StudyQuantities()[0], &StudyQuantities()[3]});
}
BENCHMARK(BM_StudyCurveQuantitySwitched)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
