#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "plot/pattern_table.h"

namespace quandrel {

// The image control of the elevation plot: it owns the bitmap the grid and the
// trace are drawn on and shows it. The bitmap has the control's size in the
// screen's device pixels: at a device pixel ratio of 1 the plot is the
// pixel-exact drawing of its size, at a higher ratio it is drawn at that
// resolution (its labels' font too) rather than enlarged. It is drawn afresh
// when the ratio changes (the window moved to another screen).
class PlotImage : public QWidget {
    Q_OBJECT

  public:
    explicit PlotImage(QWidget* parent = nullptr);

    // The empty polar grid over the whole bitmap.
    void DrawGrid();
    // The grid afresh with the pattern's trace over it.
    void DrawPattern(const PatternTable& pattern);
    // The same with a kept pattern's trace under it in its own colour, both
    // tables on one scale.
    void DrawComparison(const PatternTable& pattern, const PatternTable& kept);

    const QImage& Bitmap() const { return bitmap_; }
    // The plot as it is drawn at `ratio` device pixels to a pixel of the
    // control: what the screen shows at that ratio (the labels' font too).
    QImage Rendered(qreal ratio) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSize deviceSize() const;
    void draw();
    void renderInto(QImage& image, qreal ratio) const;

    // The patterns drawn over the grid, if any.
    std::optional<PatternTable> pattern_;
    std::optional<PatternTable> kept_;
    QImage bitmap_;
};

}  // namespace quandrel
