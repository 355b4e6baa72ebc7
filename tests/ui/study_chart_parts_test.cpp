// The pieces the study window's charts are drawn from: round axis ticks, the
// colour map, the optimum and the colour scale of a map.
#include <QTest>

#include "ui/study/study_axis_ticks.h"
#include "ui/study/study_chart_data.h"
#include "ui/study/study_colour_map.h"
#include "ui/study/study_quantities.h"

using namespace quandrel;

Q_DECLARE_METATYPE(std::vector<double>)

class StudyChartPartsTest : public QObject {
    Q_OBJECT

  private slots:
    void ticksAreRoundAndWithinTheRange_data();
    void ticksAreRoundAndWithinTheRange();
    void colourMapRunsFromDarkToLight();
    void optimumIsTheFirstBestPointWithFigures();
    void mapScaleOfLevelsSpansAtMostFortyDecibels();
};

void StudyChartPartsTest::ticksAreRoundAndWithinTheRange_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<std::vector<double>>("expected");
    QTest::newRow("lengths") << 0.05 << 1.0 << std::vector<double>{0.2, 0.4, 0.6, 0.8, 1.0};
    QTest::newRow("heights") << 0.0 << 2.0 << std::vector<double>{0, 0.5, 1, 1.5, 2};
    QTest::newRow("descending") << 30.0 << 0.0 << std::vector<double>{0, 5, 10, 15, 20, 25, 30};
    QTest::newRow("negative levels")
        << -25.0 << -3.0 << std::vector<double>{-25, -20, -15, -10, -5};
    QTest::newRow("one value") << 7.0 << 7.0 << std::vector<double>{7};
    QTest::newRow("not finite") << 0.0 << qInf() << std::vector<double>{};
}

void StudyChartPartsTest::ticksAreRoundAndWithinTheRange() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(std::vector<double>, expected);
    const std::vector<double> ticks = RoundTicks(low, high, 6);
    QCOMPARE(ticks.size(), expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
        QVERIFY(qFuzzyCompare(1 + ticks[i], 1 + expected[i]));
}

void StudyChartPartsTest::colourMapRunsFromDarkToLight() {
    QCOMPARE(PerceptualColour(0), qRgb(0x44, 0x01, 0x54));
    QCOMPARE(PerceptualColour(1), qRgb(0xfd, 0xe7, 0x25));
    QCOMPARE(PerceptualColour(-3), PerceptualColour(0));
    QCOMPARE(PerceptualColour(qQNaN()), PerceptualColour(0));
    // Lightness grows along the map, so it reads in grey as well.
    int lastGrey = -1;
    for (int k = 0; k <= 20; ++k) {
        const int grey = qGray(PerceptualColour(k / 20.0));
        QVERIFY2(grey > lastGrey, qPrintable(QString::number(k)));
        lastGrey = grey;
    }
}

void StudyChartPartsTest::optimumIsTheFirstBestPointWithFigures() {
    const std::vector<std::optional<double>> values{std::nullopt, 3, 5, std::nullopt, 5, 1};
    QCOMPARE(BestPoint(values, BestIs::Highest), std::optional<std::size_t>(2));
    QCOMPARE(BestPoint(values, BestIs::Lowest), std::optional<std::size_t>(5));
    QCOMPARE(BestPoint(values, BestIs::Nowhere), std::optional<std::size_t>());
    QCOMPARE(BestPoint({std::nullopt}, BestIs::Highest), std::optional<std::size_t>());
}

void StudyChartPartsTest::mapScaleOfLevelsSpansAtMostFortyDecibels() {
    Study study;
    study.axes = {{StudyInput::Length, 0.1, 0.2, 2}, {StudyInput::Angle, 10, 20, 2}};
    StudyResult result;
    const double gains[] = {-200, 2, 5, 6};
    for (double gain : gains) {
        CommandFigures figures;
        figures.gainDbi = gain;
        figures.resistanceOhm = gain + 300;
        result.rows.push_back({{0, 0}, figures, std::nullopt});
    }
    const std::vector<StudyQuantity>& quantities = StudyQuantities();
    const HeatMapData levels = StudyHeatMapData(study, result, quantities[0], "Ga");
    QCOMPARE(levels.high, 6.0);
    QCOMPARE(levels.low, -34.0);
    QCOMPARE(levels.best, std::optional<std::size_t>(3));
    const HeatMapData ohms = StudyHeatMapData(study, result, quantities[1], "R");
    QCOMPARE(ohms.low, 100.0);
    QCOMPARE(ohms.best, std::optional<std::size_t>());
}

QTEST_MAIN(StudyChartPartsTest)
#include "study_chart_parts_test.moc"
