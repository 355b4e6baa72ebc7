#pragma once

#include <QImage>
#include <QWidget>

#include "plot/pattern_table.h"

namespace quandrel {

// The image control of the elevation plot: it owns the bitmap the grid and the
// trace are drawn on and shows it. The bitmap is made with the control's size
// on its first use.
class PlotImage : public QWidget {
    Q_OBJECT

  public:
    explicit PlotImage(QWidget* parent = nullptr);

    // The empty polar grid over the whole bitmap.
    void DrawGrid();
    // The grid afresh with the pattern's trace over it.
    void DrawPattern(const PatternTable& pattern);

    const QImage& Bitmap() const { return bitmap_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage& PreparedBitmap();

    QImage bitmap_;
};

}  // namespace quandrel
