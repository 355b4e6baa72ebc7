#include <QRect>
#include <QTest>

#include "ui/geometry.h"

using namespace quandrel;

class GeometryTest : public QObject {
    Q_OBJECT

  private slots:
    void fitsAWindowIntoTheScreensArea_data();
    void fitsAWindowIntoTheScreensArea();
};

void GeometryTest::fitsAWindowIntoTheScreensArea_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("fitted");
    // A screen of 1280 by 1024 whose free area starts below a panel of 24.
    const QSize minimum(620, 400);
    QTest::newRow("fits: kept") << QRect(100, 100, 864, 624) << minimum
                                << QRect(100, 100, 864, 624);
    QTest::newRow("past the bottom: moved up")
        << QRect(388, 434, 864, 642) << minimum << QRect(388, 382, 864, 642);
    QTest::newRow("past the right and above the top: moved in")
        << QRect(600, 0, 864, 624) << minimum << QRect(416, 24, 864, 624);
    QTest::newRow("larger than the area: shrunk to it")
        << QRect(68, 178, 1720, 1240) << minimum << QRect(0, 24, 1280, 1000);
    QTest::newRow("minimum larger than the area: at its top left")
        << QRect(500, 500, 1400, 1100) << QSize(1300, 1050) << QRect(0, 24, 1300, 1050);
}

void GeometryTest::fitsAWindowIntoTheScreensArea() {
    QFETCH(QRect, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, fitted);
    QCOMPARE(FittedInto(wanted, minimum, QRect(0, 24, 1280, 1000)), fitted);
}

QTEST_APPLESS_MAIN(GeometryTest)
#include "geometry_test.moc"
