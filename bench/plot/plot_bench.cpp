#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "model/integration_steps.h"
#include "platform/canvas.h"
#include "platform/extended_pi.h"
#include "plot/Unit2.h"
#include "plot/pattern_table.h"

namespace quandrel {
namespace {

const QColor ButtonFace(212, 208, 200);

// The main window's initial inputs; the argument picks ideal (1) or real (0) ground.
void BM_BuildPatternTable(benchmark::State& state) {
    IntegrationSteps = 180;
    const bool ideal = state.range(0) != 0;
    PatternTable table;
    double level = 0;
    for (auto _ : state) {
        BuildPatternTable(ideal, 2 * Pi * 0.25, 2 * Pi * 0.3, 13, 0.005, 14, table, level);
        benchmark::DoNotOptimize(table);
        benchmark::DoNotOptimize(level);
    }
}
BENCHMARK(BM_BuildPatternTable)->ArgName("ideal")->Arg(1)->Arg(0);

// The grid as the program draws it: once per image size, then copied.
void BM_DrawPolarGrid(benchmark::State& state) {
    QImage image(369, 184, QImage::Format_RGB32);
    Canvas canvas(image, ButtonFace);
    for (auto _ : state) {
        DrawPolarGrid(canvas);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawPolarGrid);

// The drawing itself: two image sizes in turn, so that no grid is copied.
void BM_DrawPolarGridAfresh(benchmark::State& state) {
    QImage wide(369, 184, QImage::Format_RGB32);
    QImage narrow(368, 184, QImage::Format_RGB32);
    Canvas wideCanvas(wide, ButtonFace);
    Canvas narrowCanvas(narrow, ButtonFace);
    bool useWide = true;
    for (auto _ : state) {
        DrawPolarGrid(useWide ? wideCanvas : narrowCanvas);
        useWide = !useWide;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawPolarGridAfresh);

void BM_PlotPattern(benchmark::State& state) {
    IntegrationSteps = 180;
    PatternTable table;
    double level = 0;
    BuildPatternTable(true, 2 * Pi * 0.25, 2 * Pi * 0.3, 13, 0.005, 14, table, level);
    QImage image(369, 184, QImage::Format_RGB32);
    Canvas canvas(image, ButtonFace);
    for (auto _ : state) {
        PlotPattern(canvas, table);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlotPattern);

}  // namespace
}  // namespace quandrel

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed to paint on images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
