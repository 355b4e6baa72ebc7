// What a press of the main window's buttons costs, end to end: reading the
// texts, the command, and drawing and writing its result.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "ui/Unit1.h"

namespace {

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
