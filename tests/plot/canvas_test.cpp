/*
 * Draws on small images in memory and reads the pixels back, to pin down exactly which ones each
 * Canvas call touches. The drawing tests fill the image with the button-face colour, draw, and
 * then measure with InkBox and CountPixels, for which whatever differs from that colour is ink.
 * Pen, brush and current point carry over from one call to the next, so a test sets those its
 * result depends on before it draws. Text needs the QGuiApplication that the included test
 * environment creates.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "gui_application.h"
#include "image_probe.h"

namespace quandrel {
namespace {

const QColor ButtonFace(212, 208, 200);
// Both this and the pixels read from an RGB32 image have full alpha, so the two can be compared as
// whole values.
const QRgb Face = ButtonFace.rgb();

class CanvasTest : public ::testing::Test {
  protected:
    CanvasTest() : image_(40, 30, QImage::Format_RGB32), canvas_(image_, ButtonFace) {
        image_.fill(ButtonFace);
    }

    // The point must lie within the 40 by 30 image, since QImage::pixel gives no defined result
    // outside it.
    QRgb At(int x, int y) const { return image_.pixel(x, y); }

    // Declared before canvas_, which is built from it: members are constructed in order of
    // declaration.
    QImage image_;
    Canvas canvas_;
};

TEST_F(CanvasTest, NamedColours) {
    // This colour is not fixed: it is the one handed to the constructor.
    EXPECT_EQ(canvas_.Rgb(Colour::clBtnFace), Face);
    EXPECT_EQ(canvas_.Rgb(Colour::clWhite), qRgb(255, 255, 255));
    EXPECT_EQ(canvas_.Rgb(Colour::clGray), qRgb(128, 128, 128));
    EXPECT_EQ(canvas_.Rgb(Colour::clBlack), qRgb(0, 0, 0));
    EXPECT_EQ(canvas_.Rgb(Colour::clBlue), qRgb(0, 0, 255));
    EXPECT_EQ(canvas_.Rgb(Colour::clWindowText), qRgb(0, 0, 0));
    EXPECT_EQ(canvas_.Width(), 40);
    EXPECT_EQ(canvas_.Height(), 30);
}

TEST_F(CanvasTest, RectangleCoversUpToButNotIncludingItsSecondCorner) {
    canvas_.SetPenColour(Colour::clGray);
    canvas_.SetBrushColour(Colour::clWhite);
    canvas_.Rectangle(2, 3, 8, 9);
    const QRgb gray = canvas_.Rgb(Colour::clGray);
    const QRgb white = canvas_.Rgb(Colour::clWhite);
    // A QRect made from two points includes both, so corners (2, 3) and (8, 9) give columns 2 to 7
    // and rows 3 to 8: 36 pixels, of which 4 by 4 are inside and 20 form the border.
    EXPECT_EQ(InkBox(image_, image_.rect(), Face), QRect(QPoint(2, 3), QPoint(7, 8)));
    EXPECT_EQ(CountPixels(image_, QRect(QPoint(3, 4), QPoint(6, 7)), white), 16);
    EXPECT_EQ(CountPixels(image_, image_.rect(), gray), 6 * 6 - 16);

    // A clear brush leaves the inside alone.
    image_.fill(ButtonFace);
    canvas_.SetBrushStyle(BrushStyle::Clear);
    canvas_.Rectangle(2, 3, 8, 9);
    EXPECT_EQ(CountPixels(image_, image_.rect(), gray), 20);
    EXPECT_EQ(CountPixels(image_, image_.rect(), Face), 40 * 30 - 20);
}

TEST_F(CanvasTest, RectangleOverTheWholeImage) {
    canvas_.SetPenColour(Colour::clBlue);
    canvas_.SetBrushColour(Colour::clBlue);
    canvas_.Rectangle(0, 0, 40, 30);
    EXPECT_EQ(CountPixels(image_, image_.rect(), canvas_.Rgb(Colour::clBlue)), 40 * 30);
}

TEST_F(CanvasTest, LineToPaintsItsStartButNotItsEnd) {
    struct Case {
        const char* name;
        int dx, dy;
    };
    const Case cases[] = {
        {"east", 12, 0},        {"east-north-east", 12, -5},
        {"north-east", 9, -9},  {"north", 0, -11},
        {"north-west", -9, -9}, {"west-south-west", -12, 5},
        {"west", -12, 0},       {"south-west", -7, 7},
        {"south", 0, 11},       {"south-south-east", 4, 11},
        {"one pixel", 1, 1},
    };
    const QRgb blue = canvas_.Rgb(Colour::clBlue);
    canvas_.SetPenColour(Colour::clBlue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image_.fill(ButtonFace);
        // The previous case left the current point at its own end, so each line must start with a
        // move.
        canvas_.MoveTo(20, 15);
        canvas_.LineTo(20 + c.dx, 15 + c.dy);
        EXPECT_EQ(At(20, 15), blue);
        EXPECT_EQ(At(20 + c.dx, 15 + c.dy), Face);
        // The longer of the two extents gives the count: 12 across and 5 up paints 12 pixels, one
        // per column, and the thirteenth would be the unpainted end. The "one pixel" case paints
        // its start alone.
        EXPECT_EQ(CountPixels(image_, image_.rect(), blue),
                  std::max(std::abs(c.dx), std::abs(c.dy)));
        // The pixels stay within the line's box.
        const QRect lineBox(QPoint(std::min(20, 20 + c.dx), std::min(15, 15 + c.dy)),
                            QPoint(std::max(20, 20 + c.dx), std::max(15, 15 + c.dy)));
        EXPECT_TRUE(lineBox.contains(InkBox(image_, image_.rect(), Face)));
    }
}

TEST_F(CanvasTest, ChainedLinesPaintEachCornerAndNotTheLastPoint) {
    const QRgb gray = canvas_.Rgb(Colour::clGray);
    canvas_.SetPenColour(Colour::clGray);
    canvas_.MoveTo(5, 5);
    canvas_.LineTo(15, 5);
    canvas_.LineTo(15, 20);
    canvas_.LineTo(15, 20);  // no length: paints nothing
    canvas_.LineTo(5, 20);
    EXPECT_EQ(At(15, 5), gray);
    EXPECT_EQ(At(15, 20), gray);
    EXPECT_EQ(At(5, 20), Face);
    // Each line leaves its end to the next one, which paints it as its start, so no corner is
    // missed or counted twice: 35 pixels in all.
    EXPECT_EQ(CountPixels(image_, image_.rect(), gray), 10 + 15 + 10);
}

TEST_F(CanvasTest, LineOffTheImageIsClipped) {
    canvas_.SetPenColour(Colour::clGray);
    canvas_.MoveTo(-10, 10);
    canvas_.LineTo(50, 10);
    // Of the 60 columns from -10 to 49, only 0 to 39 exist.
    EXPECT_EQ(CountPixels(image_, image_.rect(), canvas_.Rgb(Colour::clGray)), 40);
}

TEST_F(CanvasTest, SetPixelPaintsOnePixelWhateverThePenAndBrush) {
    canvas_.SetPenColour(Colour::clBlue);
    canvas_.SetBrushColour(Colour::clWhite);
    canvas_.SetPixel(7, 9, Colour::clBlack);
    canvas_.SetPixel(40, 0, Colour::clBlack);  // outside: ignored
    canvas_.SetPixel(0, -1, Colour::clBlack);
    EXPECT_EQ(At(7, 9), qRgb(0, 0, 0));
    // The one-pixel box also proves that the two outside points left no mark, such as (40, 0)
    // running on into the start of the next row.
    EXPECT_EQ(InkBox(image_, image_.rect(), Face), QRect(7, 9, 1, 1));
}

TEST(CanvasText, TextOutHangsTheTextFromItsTopLeftCorner) {
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(ButtonFace);
    Canvas canvas(image, ButtonFace);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontSize(8);
    canvas.TextOut(30, 10, QStringLiteral("-24dB"));
    const QRect ink = InkBox(image, image.rect(), Face);
    ASSERT_FALSE(ink.isEmpty());
    // Only the text colour, no background fill with a clear brush.
    EXPECT_EQ(
        CountPixels(image, image.rect(), Face) + CountPixels(image, image.rect(), qRgb(0, 0, 0)),
        120 * 40);
    // The range leaves room for the blank margin that a glyph has within its cell, which depends
    // on the font.
    EXPECT_GE(ink.left(), 30);
    EXPECT_LE(ink.left(), 32);
    EXPECT_GE(ink.top(), 10);
    EXPECT_LE(ink.top(), 13);
    // An 8-point text is some 6 to 12 pixels tall.
    EXPECT_GE(ink.height(), 6);
    EXPECT_LE(ink.height(), 12);

    // A solid brush fills the text cell first.
    image.fill(ButtonFace);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColour(Colour::clWhite);
    canvas.TextOut(30, 10, QStringLiteral("-24dB"));
    const QRect cell = InkBox(image, image.rect(), Face);
    EXPECT_EQ(cell.topLeft(), QPoint(30, 10));
    // The ink was measured in the first drawing, with the same text at the same point.
    EXPECT_TRUE(cell.contains(ink));
}

TEST(CanvasText, CyrillicTextHasGlyphs) {
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(ButtonFace);
    Canvas canvas(image, ButtonFace);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(2, 2, QStringLiteral("Длина"));
    // A lower bound only, since the exact count depends on the font.
    EXPECT_GT(CountPixels(image, image.rect(), qRgb(0, 0, 0)), 20);
}

TEST(CanvasCurves, PieFillsTheUpperHalfOfTheInscribedEllipse) {
    // The rays run along the corner line y = 21, between rows 20 and 21.
    QImage image(41, 42, QImage::Format_RGB32);
    image.fill(ButtonFace);
    Canvas canvas(image, ButtonFace);
    canvas.SetBrushColour(Colour::clWhite);
    canvas.SetPenColour(Colour::clGray);
    // The first ray points right and the second left, so going counterclockwise takes the upper
    // half. The even height puts the centre on the line between two rows, which leaves rows 0 to
    // 20 to the pie.
    canvas.Pie(0, 0, 41, 42, 41, 21, 0, 21);
    const QRgb white = canvas.Rgb(Colour::clWhite);
    const QRgb gray = canvas.Rgb(Colour::clGray);
    EXPECT_EQ(InkBox(image, image.rect(), Face), QRect(0, 0, 41, 21));
    EXPECT_EQ(image.pixel(20, 5), white);
    EXPECT_EQ(image.pixel(20, 0), gray);                           // top of the curve
    EXPECT_EQ(CountPixels(image, QRect(0, 20, 41, 1), gray), 41);  // the two radii
    EXPECT_EQ(image.pixel(0, 0), Face);                            // outside the curve
}

TEST(CanvasCurves, PieGoesCounterclockwiseFromTheFirstRay) {
    // From the left ray to the right one: the lower half.
    QImage image(41, 41, QImage::Format_RGB32);
    image.fill(ButtonFace);
    Canvas canvas(image, ButtonFace);
    canvas.SetBrushColour(Colour::clWhite);
    canvas.Pie(0, 0, 41, 41, 0, 20, 41, 20);
    EXPECT_EQ(image.pixel(20, 35), canvas.Rgb(Colour::clWhite));
    EXPECT_EQ(image.pixel(20, 5), Face);
    // A quarter: from the top ray to the left one.
    image.fill(ButtonFace);
    // Only the upper left quarter may be filled; the points probed in its two neighbours must keep
    // the background.
    canvas.Pie(0, 0, 41, 41, 20, 0, 0, 20);
    EXPECT_EQ(image.pixel(10, 10), canvas.Rgb(Colour::clWhite));
    EXPECT_EQ(image.pixel(30, 10), Face);
    EXPECT_EQ(image.pixel(10, 30), Face);
}

TEST(CanvasCurves, WholeEllipseFillsItsBoxSymmetrically) {
    for (const QSize size : {QSize(41, 31), QSize(40, 30), QSize(7, 4), QSize(1, 1)}) {
        SCOPED_TRACE(size.width());
        // Two spare pixels on each side make ink outside the ellipse's box visible to InkBox.
        QImage image(size.width() + 4, size.height() + 4, QImage::Format_RGB32);
        image.fill(ButtonFace);
        Canvas canvas(image, ButtonFace);
        canvas.SetPenColour(Colour::clGray);
        // Coinciding rays take the whole ellipse.
        canvas.Pie(2, 2, 2 + size.width(), 2 + size.height(), 0, 0, 0, 0);
        EXPECT_EQ(InkBox(image, image.rect(), Face), QRect(QPoint(2, 2), size));
        // Mismatches are counted, so a lopsided ellipse gives one failure per size and not one per
        // pixel.
        int asymmetric = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb pixel = image.pixel(2 + x, 2 + y);
                if (pixel != image.pixel(2 + size.width() - 1 - x, 2 + y)) ++asymmetric;
                if (pixel != image.pixel(2 + x, 2 + size.height() - 1 - y)) ++asymmetric;
            }
        }
        EXPECT_EQ(asymmetric, 0);
    }
}

TEST(CanvasCurves, ArcDrawsOnlyTheCurveBetweenItsRays) {
    // The rays through the corners (41, 20) and (0, 20) pass just above the
    // middle row of pixels 20.
    QImage image(41, 41, QImage::Format_RGB32);
    image.fill(ButtonFace);
    Canvas canvas(image, ButtonFace);
    canvas.SetBrushColour(Colour::clWhite);
    canvas.SetPenColour(Colour::clGray);
    canvas.Arc(0, 0, 41, 41, 41, 20, 0, 20);
    const QRgb gray = canvas.Rgb(Colour::clGray);
    // The brush was set to white so that a filled interior would show up here; unlike Pie, Arc
    // must ignore it.
    EXPECT_EQ(CountPixels(image, image.rect(), canvas.Rgb(Colour::clWhite)), 0);
    // The curve ends in row 19, and no radii are drawn to the centre.
    EXPECT_EQ(InkBox(image, image.rect(), Face), QRect(0, 0, 41, 20));
    EXPECT_EQ(image.pixel(20, 0), gray);
    EXPECT_EQ(image.pixel(0, 19), gray);
    EXPECT_EQ(image.pixel(40, 19), gray);
    EXPECT_EQ(image.pixel(20, 10), Face);
}

}  // namespace
}  // namespace quandrel
