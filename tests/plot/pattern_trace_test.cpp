#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <cmath>
#include <vector>

#include "gui_application.h"
#include "image_probe.h"
#include "model_inputs.h"
#include "platform/canvas.h"
#include "plot/Unit2.h"
#include "plot/pattern_table.h"

namespace quandrel {
namespace {

const QColor ButtonFace(212, 208, 200);
const QRgb Blue = qRgb(0, 0, 255);

QImage TraceImage(const PatternTable& table, int width = 369, int height = 184) {
    QImage image(width, height, QImage::Format_RGB32);
    Canvas canvas(image, ButtonFace);
    PlotPattern(canvas, table);
    return image;
}

PatternTable Filled(double value) {
    PatternTable table;
    table.fill(value);
    return table;
}

PatternTable InitialPattern(bool ideal) {
    using In = test::InitialInputs;
    const test::StepsOverride steps(180);
    PatternTable table;
    double level = 0;
    BuildPatternTable(ideal, In::kL, In::kH, In::eps, In::sigma, In::f, table, level);
    return table;
}

TEST(PatternTrace, PointsOfSingleValues) {
    struct Case {
        const char* name;
        int width;
        int degrees;
        double value;
        QPoint point;
    };
    // Every other entry is 0, at the centre (cx, H - 1), so the line from
    // the point back to the centre paints the point, and the line to it the
    // centre when it comes after the first.
    const Case cases[] = {
        {"one at 0 degrees reaches the last column", 369, 0, 1, {368, 183}},
        {"one at 90 degrees reaches the top row", 369, 90, 1, {184, 0}},
        {"half at 90 degrees", 369, 90, 0.5, {184, 92}},
        {"even width clamps one at 0 degrees", 370, 0, 1, {369, 183}},
        {"one at 30 degrees", 369, 30, 1, {343, 92}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternTable table = Filled(0);
        table[c.degrees] = c.value;
        const QImage image = TraceImage(table, c.width);
        EXPECT_EQ(image.pixel(c.point), Blue);
        if (c.degrees > 0) {
            EXPECT_EQ(image.pixel(c.width / 2, 183), Blue);
        }
    }
}

TEST(PatternTrace, ZeroSitsAtTheCentre) {
    PatternTable table = Filled(1);
    table[45] = 0;
    EXPECT_EQ(TraceImage(table).pixel(184, 183), Blue);
    // A pattern all at the floor collapses into one point: lines of no length
    // paint nothing.
    EXPECT_EQ(CountPixels(TraceImage(Filled(0)), QRect(0, 0, 369, 184), Blue), 0);
}

TEST(PatternTrace, AllOnesDrawTheOuterEdge) {
    const QImage image = TraceImage(Filled(1));
    EXPECT_EQ(image.pixel(368, 183), Blue);
    EXPECT_EQ(image.pixel(184, 0), Blue);
    EXPECT_EQ(image.pixel(0, 182), Blue);
    EXPECT_NE(image.pixel(0, 183), Blue);  // the last point ends the last line
    int blue = 0;
    for (int y = 0; y < 184; ++y) {
        for (int x = 0; x < 369; ++x) {
            if (image.pixel(x, y) != Blue) continue;
            ++blue;
            const double radius = std::hypot((x - 184) / 184.0, (184 - y) / 184.0);
            ASSERT_NEAR(radius * 184, 184, 1.5) << x << "," << y;
        }
    }
    EXPECT_GT(blue, 500);  // a connected half-ellipse of radius 184
}

TEST(PatternTrace, OnlyAddsBlueToAFreshGrid) {
    QImage grid(369, 184, QImage::Format_RGB32);
    Canvas gridCanvas(grid, ButtonFace);
    DrawPolarGrid(gridCanvas);

    // An earlier trace is wiped out by the grid.
    QImage image(369, 184, QImage::Format_RGB32);
    Canvas canvas(image, ButtonFace);
    PlotPattern(canvas, Filled(1));
    PlotPattern(canvas, InitialPattern(false));

    EXPECT_NE(image.pixel(184, 0), Blue);
    int changed = 0;
    for (int y = 0; y < 184; ++y) {
        for (int x = 0; x < 369; ++x) {
            if (image.pixel(x, y) == grid.pixel(x, y)) continue;
            ++changed;
            ASSERT_EQ(image.pixel(x, y), Blue) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 100);
}

struct InitialCase {
    const char* name;
    bool ideal;
    std::vector<QPoint> blue;
};

TEST(PatternTrace, InitialInputs) {
    const InitialCase cases[] = {
        // 0, 13, 30, 45, 60 and 90 degrees; the 180-degree point (0, 183)
        // ends the trace and is not painted.
        {"ideal ground",
         true,
         {{368, 183}, {353, 145}, {286, 125}, {232, 136}, {239, 89}, {184, 183}}},
        // From the centre to the maximum at 16 degrees.
        {"real ground", false, {{184, 183}, {361, 133}}},
    };
    for (const InitialCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = TraceImage(InitialPattern(c.ideal));
        for (const QPoint point : c.blue) {
            EXPECT_EQ(image.pixel(point), Blue) << point.x() << "," << point.y();
        }
    }
}

}  // namespace
}  // namespace quandrel
