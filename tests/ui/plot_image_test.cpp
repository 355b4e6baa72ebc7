// The plot at the device pixel ratio of the screen (run at QT_SCALE_FACTOR 1,
// 1.5 and 2): one bitmap pixel to one device pixel, pixel-exact at 1.

#include <memory>

#include <QPushButton>
#include <QTest>

#include "../plot/image_probe.h"
#include "platform/canvas.h"
#include "plot/Unit2.h"
#include "ui/plot_image.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

class PlotImageTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { program = std::make_unique<ProgramUnderTest>(); }
    void cleanup() { program.reset(); }

    void drawnAtTheDevicePixelRatio();

  private:
    std::unique_ptr<ProgramUnderTest> program;
};

void PlotImageTest::drawnAtTheDevicePixelRatio() {
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    auto* plot = Find<PlotImage>(program->mainWindow, "GainPlotImage");
    QCOMPARE(plot->devicePixelRatioF(), ratio);
    QCOMPARE(plot->size(), QSize(295, 147));
    const QSize device(qRound(295 * ratio), qRound(147 * ratio));
    QCOMPARE(plot->Bitmap().size(), device);

    QTest::mouseClick(Find<QPushButton>(program->mainWindow, "Button1"), Qt::LeftButton);
    const QImage& bitmap = plot->Bitmap();
    QCOMPARE(bitmap.size(), device);
    // The trace, drawn at device resolution: more blue pixels the finer it is.
    const int blue = CountPixels(bitmap, bitmap.rect(), qRgb(0, 0, 255));
    QVERIFY2(blue > 150 * ratio, qPrintable(QString::number(blue)));

    if (ratio == 1) {
        // Exactly the drawing of the plot's own size.
        QImage expected(plot->size(), QImage::Format_RGB32);
        Canvas canvas(expected, plot->palette().color(QPalette::Button));
        DrawPolarGrid(canvas);
        QImage grid = plot->Bitmap().copy();
        plot->DrawGrid();
        QVERIFY(plot->Bitmap() == expected);
        QVERIFY(grid != expected);
    }
    if (ratio == qRound(ratio)) {
        // Shown one to one: what is on screen is the bitmap itself.
        const QImage shown = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), device);
        QVERIFY(shown == plot->Bitmap());
    }
}

QTEST_MAIN(PlotImageTest)
#include "plot_image_test.moc"
