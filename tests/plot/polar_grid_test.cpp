#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QString>
#include <cmath>
#include <ostream>
#include <vector>

#include "gui_application.h"
#include "image_probe.h"
#include "model_inputs.h"
#include "platform/canvas.h"
#include "plot/Unit2.h"

namespace quandrel {
namespace {

const QColor ButtonFace(212, 208, 200);
const QRgb Face = ButtonFace.rgb();
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Gray = qRgb(128, 128, 128);

QImage GridImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);  // anything the grid leaves unpainted shows up
    Canvas canvas(image, ButtonFace);
    DrawPolarGrid(canvas);
    return image;
}

// Whether every black pixel of `text`, drawn alone, is black in `image` when
// its cell's top-left corner is put at `cell`.
bool TextInkAt(const QImage& image, const QString& text, QPoint cell) {
    QImage alone(60, 20, QImage::Format_RGB32);
    alone.fill(White);
    Canvas canvas(alone, ButtonFace);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(0, 0, text);
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (alone.pixel(x, y) == Black && image.pixel(cell + QPoint(x, y)) != Black)
                return false;
        }
    }
    return true;
}

struct DotCase {
    const char* name;
    int width, height;
    QPoint dot;
};

void PrintTo(const DotCase& c, std::ostream* os) {
    *os << c.name;
}

class GridDot : public ::testing::TestWithParam<DotCase> {};

TEST_P(GridDot, IsBlack) {
    const DotCase& c = GetParam();
    EXPECT_EQ(GridImage(c.width, c.height).pixel(c.dot), Black);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, GridDot,
    ::testing::Values(DotCase{"ring1_2deg", 369, 184, {350, 178}},
                      DotCase{"ring1_90deg", 369, 184, {184, 18}},
                      DotCase{"ring1_178deg", 369, 184, {18, 178}},
                      DotCase{"ring6_30deg", 369, 184, {250, 146}},
                      DotCase{"ring6_150deg", 369, 184, {118, 146}},
                      DotCase{"radial_90deg_outside_ring1_near", 369, 184, {184, 12}},
                      DotCase{"radial_90deg_outside_ring1_far", 369, 184, {184, 6}},
                      DotCase{"radial_10deg_ring8_k5", 369, 184, {253, 172}},
                      // The rings are centred on cx = W div 2 at any width.
                      DotCase{"even_width_ring1_2deg", 370, 184, {352, 178}},
                      DotCase{"even_width_ring1_178deg", 370, 184, {18, 178}},
                      DotCase{"odd_width_ring1_2deg", 301, 150, {285, 145}},
                      DotCase{"odd_width_ring1_178deg", 301, 150, {15, 145}},
                      // At 300 x 150 exact halves occur; they go to the even pixel.
                      DotCase{"half_ring1_30deg", 300, 150, {267, 82}},
                      DotCase{"half_ring1_60deg", 300, 150, {218, 33}},
                      DotCase{"half_ring1_120deg", 300, 150, {82, 33}},
                      DotCase{"half_ring1_150deg", 300, 150, {33, 82}},
                      DotCase{"odd_width_ring1_90deg", 301, 150, {150, 15}}),
    [](const ::testing::TestParamInfo<DotCase>& info) { return std::string(info.param.name); });

TEST(PolarGrid, HalvesDoNotGoToTheOtherNeighbour) {
    const QImage image = GridImage(300, 150);
    EXPECT_NE(image.pixel(267, 83), Black);
    EXPECT_NE(image.pixel(217, 33), Black);
    EXPECT_NE(image.pixel(83, 33), Black);
    EXPECT_NE(image.pixel(33, 83), Black);
}

TEST(PolarGrid, PaintsEveryPixelInTheGridColours) {
    const QImage image = GridImage(369, 184);
    const QRect all = image.rect();
    EXPECT_EQ(CountPixels(image, all, Face) + CountPixels(image, all, White) +
                  CountPixels(image, all, Gray) + CountPixels(image, all, Black),
              369 * 184);
    // The corners lie outside the half-disc, its middle is white.
    EXPECT_EQ(image.pixel(0, 0), Face);
    EXPECT_EQ(image.pixel(368, 0), Face);
    EXPECT_EQ(image.pixel(184, 100), White);
}

TEST(PolarGrid, BottomRowIsBackgroundAcrossTheWholeWidth) {
    for (const int width : {369, 370}) {
        SCOPED_TRACE(width);
        const QImage image = GridImage(width, 184);
        EXPECT_EQ(CountPixels(image, QRect(0, 183, width, 1), Face), width);
        EXPECT_EQ(image.pixel(width / 2, 182), White);
    }
}

TEST(PolarGrid, RingSevenIsMarkedOnlyOnTheRadialLines) {
    const QImage image = GridImage(369, 184);
    const int radius = 184 - 7 * 18;
    for (int degrees = 2; degrees <= 178; degrees += 2) {
        if (degrees % 10 == 0) continue;
        SCOPED_TRACE(degrees);
        const double angle = degrees * test::Degree;
        const int x = static_cast<int>(std::lround(184 + radius * std::cos(angle)));
        const int y = static_cast<int>(std::lround(184 - radius * std::sin(angle)));
        const QRect around = QRect(x - 1, y - 1, 3, 3) & QRect(0, 0, 369, 183);
        EXPECT_EQ(CountPixels(image, around, White), around.width() * around.height());
    }
    // On the radial lines ring 8's third dot outward stands there.
    EXPECT_EQ(image.pixel(184, 184 - radius), Black);
}

TEST(PolarGrid, InnerRingsAreSolidGreyArcs) {
    const QImage image = GridImage(369, 184);
    for (const int n : {8, 9}) {
        SCOPED_TRACE(n);
        const int top = 184 - (184 - n * 18);
        EXPECT_GT(CountPixels(image, QRect(174, top, 20, 1), Gray), 5);
        EXPECT_EQ(image.pixel(184, top + 2), White);
        // The arc reaches down to the bottom rows at both sides.
        const int rx = 184 - n * 18;
        EXPECT_GT(CountPixels(image, QRect(184 + rx - 2, 175, 3, 8), Gray), 3);
        EXPECT_GT(CountPixels(image, QRect(184 - rx - 1, 175, 3, 8), Gray), 3);
    }
    // Nothing else is grey.
    EXPECT_EQ(CountPixels(image, QRect(0, 0, 140, 184), Gray), 0);
    EXPECT_EQ(CountPixels(image, QRect(229, 0, 140, 184), Gray), 0);
}

TEST(PolarGrid, RadialLinesStopOutsideRingEight) {
    const QImage image = GridImage(369, 184);
    // Ring 8's radius is 40, ring 9's 22: nothing black in between, but for
    // the -24dB label.
    const QRect label(174, 143, 35, 14);
    for (int y = 184 - 39; y <= 184 - 23; ++y) {
        for (int x = 184 - 39; x <= 184 + 39; ++x) {
            const double r = std::hypot(x - 184, 184 - y);
            if (r > 23 && r < 39 && !label.contains(x, y)) {
                ASSERT_NE(image.pixel(x, y), Black) << x << "," << y;
            }
        }
    }
}

TEST(PolarGrid, HalfDiscCoversTheWholeWidthWhateverItsParity) {
    for (const QSize size : {QSize(369, 184), QSize(370, 184), QSize(301, 150)}) {
        SCOPED_TRACE(size.width());
        const QImage image = GridImage(size.width(), size.height());
        const QRect row(0, size.height() - 2, size.width(), 1);
        const QRect disc = InkBox(image, row, Face);
        EXPECT_LE(disc.left(), 1);
        EXPECT_GE(disc.right(), size.width() - 2);
        EXPECT_EQ(CountPixels(image, row, Face), size.width() - disc.width());
    }
}

struct LabelCase {
    const char* name;
    int width, height;
    int x;
    std::vector<int> tops;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class GridLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(GridLabels, StandAtTheirCells) {
    const LabelCase& c = GetParam();
    const QImage image = GridImage(c.width, c.height);
    const QString texts[] = {"0dB", "-6dB", "-12dB", "-18dB", "-24dB"};
    ASSERT_EQ(c.tops.size(), 5u);
    for (int d = 0; d < 5; ++d) {
        SCOPED_TRACE(texts[d].toStdString());
        const QPoint cell(c.x, c.tops[d]);
        EXPECT_TRUE(TextInkAt(image, texts[d], cell));
        for (const QPoint shift : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            if (cell.y() + shift.y() < 0) continue;
            EXPECT_FALSE(TextInkAt(image, texts[d], cell + shift)) << shift.x() << "," << shift.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GridLabels,
    ::testing::Values(LabelCase{"layout", 369, 184, 174, {0, 33, 70, 106, 143}},
                      LabelCase{"halves", 300, 150, 140, {0, 26, 56, 86, 116}}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST(PolarGrid, RepaintsOverAnEarlierPicture) {
    QImage image(369, 184, QImage::Format_RGB32);
    image.fill(Qt::blue);
    Canvas canvas(image, ButtonFace);
    DrawPolarGrid(canvas);
    EXPECT_EQ(image, GridImage(369, 184));
}

// The grid is drawn once per size, resolution and button face and then
// copied. A copy must be the drawing, pixels and drawing state alike: what
// is drawn after it (a line from the pen position, a text in the font, a
// rectangle with the brush) comes out the same, and the copy is not changed by
// drawing on the image it went to.
TEST(PolarGrid, CopiedGridIsTheDrawnOne) {
    // `resolution` scales the dots per metre, as the plot window sets them at
    // a device pixel ratio above 1: the labels' point size then covers more
    // pixels.
    const auto gridThenMore = [](int width, int height, QColor face, int resolution = 1) {
        QImage image(width, height, QImage::Format_RGB32);
        image.setDotsPerMeterX(image.dotsPerMeterX() * resolution);
        image.setDotsPerMeterY(image.dotsPerMeterY() * resolution);
        image.fill(Qt::red);
        Canvas canvas(image, face);
        DrawPolarGrid(canvas);
        canvas.LineTo(5, 5);
        canvas.TextOut(10, 10, QStringLiteral("0dB"));
        canvas.Rectangle(20, 20, 30, 30);
        return image;
    };
    const QColor otherFace(240, 240, 240);
    // Each change of size, resolution or face draws afresh; each repeat copies.
    const QImage drawn = gridThenMore(369, 184, ButtonFace);
    const QImage copied = gridThenMore(369, 184, ButtonFace);
    const QImage drawnOtherFace = gridThenMore(369, 184, otherFace);
    const QImage copiedOtherFace = gridThenMore(369, 184, otherFace);
    const QImage drawnDoubleResolution = gridThenMore(369, 184, ButtonFace, 2);
    const QImage copiedDoubleResolution = gridThenMore(369, 184, ButtonFace, 2);
    const QImage drawnOtherSize = gridThenMore(300, 150, ButtonFace);
    const QImage drawnAgain = gridThenMore(369, 184, ButtonFace);
    EXPECT_EQ(copied, drawn);
    EXPECT_EQ(drawnAgain, drawn);
    EXPECT_EQ(copiedOtherFace, drawnOtherFace);
    EXPECT_NE(drawnOtherFace, drawn);
    EXPECT_EQ(copiedDoubleResolution, drawnDoubleResolution);
    EXPECT_NE(drawnDoubleResolution, drawn);
    EXPECT_EQ(drawnOtherSize.size(), QSize(300, 150));
    EXPECT_NE(drawn.pixel(20, 20), Face);
    EXPECT_EQ(GridImage(369, 184).pixel(20, 20), Face);
}

}  // namespace
}  // namespace quandrel
