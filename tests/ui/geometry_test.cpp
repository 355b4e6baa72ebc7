/*
 * Checks the two functions that place windows on a screen, FittedInto and PlacedBeside, on plain
 * rectangles without opening a window. Tables of worked cases pin exact results for both.
 * PlacedBeside is then compared with a brute-force search over many positions and sizes, with
 * Overlap as the shared measure of how much of the other window is covered.
 */
#include <QRect>
#include <QTest>

#include "ui/geometry.h"

using namespace quandrel;

class GeometryTest : public QObject {
    Q_OBJECT

  private slots:
    void fitsAWindowIntoTheScreensArea_data();
    void fitsAWindowIntoTheScreensArea();
    void placesAWindowBesideAnother_data();
    void placesAWindowBesideAnother();
    void placesNoWorseThanAnyPlaceOnAGrid();
};

void GeometryTest::fitsAWindowIntoTheScreensArea_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("fitted");
    // A screen of 1280 by 1024 whose free area starts below a panel of 24.
    const QSize minimum(620, 400);
    QTest::newRow("fits: kept") << QRect(100, 100, 864, 624) << minimum
                                << QRect(100, 100, 864, 624);
    // The bottom edge would be at 434 + 642 = 1076, which is 52 past the area's edge at 1024, so
    // the top moves from 434 to 382 and the size is kept.
    QTest::newRow("past the bottom: moved up")
        << QRect(388, 434, 864, 642) << minimum << QRect(388, 382, 864, 642);
    // Each direction is corrected by itself: 600 + 864 = 1464 is 184 too far right, giving 416,
    // and the top goes down from 0 to 24.
    QTest::newRow("past the right and above the top: moved in")
        << QRect(600, 0, 864, 624) << minimum << QRect(416, 24, 864, 624);
    QTest::newRow("larger than the area: shrunk to it")
        << QRect(68, 178, 1720, 1240) << minimum << QRect(0, 24, 1280, 1000);
    // The minimum wins over the area: the window shrinks to 1300 by 1050 and sticks out by 20 on
    // the right and 50 at the bottom, while its top left corner stays reachable.
    QTest::newRow("minimum larger than the area: at its top left")
        << QRect(500, 500, 1400, 1100) << QSize(1300, 1050) << QRect(0, 24, 1300, 1050);
}

void GeometryTest::fitsAWindowIntoTheScreensArea() {
    QFETCH(QRect, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, fitted);
    QCOMPARE(FittedInto(wanted, minimum, QRect(0, 24, 1280, 1000)), fitted);
}

namespace {

// Rectangles that merely touch share no pixel and give 0. The width is widened before the
// multiplication, so the product is formed in 64 bits.
qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect shared = a.intersected(b);
    return shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
}

}  // namespace

// The study window's frame (860 by 640 wanted, 620 by 420 at least) beside
// the main window's (577 by 260) on a screen of 1280 by 1024 or 1024 by 768
// whose free area starts below a panel of 24.
void GeometryTest::placesAWindowBesideAnother_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("other");
    QTest::addColumn<QRect>("placed");
    const QRect large(0, 24, 1280, 1000), small(0, 24, 1024, 744);
    // To the right of the other window 1280 - 400 = 880 pixels are free, enough for the wanted
    // 860.
    QTest::newRow("room on the right: there, tops in line")
        << large << QRect(0, 100, 400, 260) << QRect(400, 100, 860, 640);
    QTest::newRow("room on the left only")
        << large << QRect(880, 300, 400, 260) << QRect(20, 300, 860, 640);
    // The sides offer 500 and 203 pixels, too few even for the minimum width. Below, 284 + 640 =
    // 924 fits, and the left edge moves from 500 to 420 so that the right edge ends at 1280.
    QTest::newRow("room below only: there, lefts in line, moved in")
        << large << QRect(500, 24, 577, 260) << QRect(420, 284, 860, 640);
    QTest::newRow("room above only")
        << large << QRect(500, 764, 577, 260) << QRect(420, 124, 860, 640);
    // The width becomes the 640 pixels that are free, not the minimum of 620, and the height keeps
    // its wanted 640.
    QTest::newRow("room for the minimum on the right: shrunk to it")
        << large << QRect(0, 100, 640, 600) << QRect(640, 100, 640, 640);
    // The bottom right corner covers 268 by 38 pixels, 10184 in all; the bottom left would cover
    // 269 by 38, or 10222. One column of pixels decides.
    QTest::newRow("centred, no room for the minimum: over it as little as possible")
        << large << QRect(351, 382, 577, 260) << QRect(660, 604, 620, 420);
    // The top right corner would cover just as much, 396 by 178 pixels, so this row also pins
    // which of two equal places is taken.
    QTest::newRow("centred on a smaller screen")
        << small << QRect(223, 266, 577, 260) << QRect(404, 348, 620, 420);
}

void GeometryTest::placesAWindowBesideAnother() {
    QFETCH(QRect, area);
    QFETCH(QRect, other);
    QFETCH(QRect, placed);
    QCOMPARE(PlacedBeside(other, QSize(860, 640), QSize(620, 420), area), placed);
}

// Against every place on a grid of 8 pixels, at every size from the minimum
// to the wanted one in steps of 20: the place chosen lies wholly in the area,
// covers the other window no more than any of them, and where one covers
// nothing at the wanted size, it too has the wanted size and covers nothing.
void GeometryTest::placesNoWorseThanAnyPlaceOnAGrid() {
    const QSize wanted(860, 640), minimum(620, 420);
    const QRect screens[] = {QRect(0, 24, 1280, 1000), QRect(0, 0, 1024, 768),
                             QRect(0, 0, 640, 512)};
    for (const QRect& area : screens) {
        // The steps of 97 and 89 are no multiples of the 8-pixel grid below, so the other window
        // comes to stand at varied offsets from it.
        for (int x = area.left(); x < area.right(); x += 97) {
            for (int y = area.top(); y < area.bottom(); y += 89) {
                // Near the right and bottom edges just a strip of the other window remains. It is
                // not empty, since its top left corner lies inside the area.
                const QRect other = QRect(x, y, 577, 260).intersected(area);
                const QRect placed = PlacedBeside(other, wanted, minimum, area);
                // There are no data rows here, so this text is what names the failing case.
                const QString where = QStringLiteral("%1x%2, other at %3,%4")
                                          .arg(area.width())
                                          .arg(area.height())
                                          .arg(x)
                                          .arg(y);
                // On the screen of 640 by 512 this is the whole area; on the other two it is the
                // wanted size.
                const QSize largest = wanted.boundedTo(area.size());
                QVERIFY2(area.contains(placed), qPrintable(where));
                QVERIFY2(placed.width() >= std::min(minimum.width(), area.width()) &&
                             placed.width() <= largest.width() &&
                             placed.height() >= std::min(minimum.height(), area.height()) &&
                             placed.height() <= largest.height(),
                         qPrintable(where));
                // Starts from the chosen place's own overlap: a place between the grid points may
                // do better than the grid, and the final comparison fails just when some grid
                // place covers less.
                qint64 leastOverlap = Overlap(placed, other);
                bool wholeFitsBeside = false;
                for (int w = std::min(minimum.width(), area.width()); w <= largest.width();
                     w += 20) {
                    for (int h = std::min(minimum.height(), area.height()); h <= largest.height();
                         h += 20) {
                        // QRect::right() is left + width - 1, so the 1 is added back to allow a
                        // window flush with the edge, such as 420 + 860 = 1280.
                        for (int left = area.left(); left + w <= area.right() + 1; left += 8) {
                            for (int top = area.top(); top + h <= area.bottom() + 1; top += 8) {
                                const qint64 overlap = Overlap(QRect(left, top, w, h), other);
                                leastOverlap = std::min(leastOverlap, overlap);
                                if (overlap == 0 && QSize(w, h) == largest) wholeFitsBeside = true;
                            }
                        }
                    }
                }
                QVERIFY2(Overlap(placed, other) == leastOverlap, qPrintable(where));
                // Catches a result that covers nothing but was shrunk without need.
                if (wholeFitsBeside) QVERIFY2(placed.size() == largest, qPrintable(where));
            }
        }
    }
}

// Rectangles and sizes need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(GeometryTest)
#include "geometry_test.moc"
