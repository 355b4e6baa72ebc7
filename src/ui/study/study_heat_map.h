#pragma once

#include <optional>
#include <vector>

#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

namespace quandrel {

// What a heat map shows: a grid of points with the first input across (left
// to right, in grid order) and the second up, each with a value or a gap.
struct HeatMapData {
    int columns = 0;                                      // points of the first input
    int rows = 0;                                         // points of the second input
    double xFirst = 0, xLast = 0, yFirst = 0, yLast = 0;  // the inputs' first and last values
    QString xTitle, yTitle, valueTitle;
    std::vector<std::optional<double>> values;  // point index = column * rows + row
    double low = 0, high = 0;                   // the colour scale's ends
    std::optional<std::size_t> best;            // the point marked as the optimum
};

// A heat map of a two-input study in a perceptual colour map, with a colour
// bar, axes with titles, the optimum marked and gaps (points without figures)
// in grey. Reports the point under the mouse and the point clicked.
class StudyHeatMap : public QWidget {
    Q_OBJECT

  public:
    explicit StudyHeatMap(QWidget* parent = nullptr);

    void SetData(HeatMapData data);
    const HeatMapData& Data() const { return data_; }
    // The centre of a point's cell in widget coordinates.
    QPoint PointCentre(std::size_t index) const;
    // Paints the whole map at the widget's size (the screen and SVG export).
    void Paint(QPainter& painter) const;

  signals:
    void PointHovered(int index);  // -1 where no point is under the mouse
    void PointClicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QRect plotArea() const;
    QRect colourBar() const;
    int pointAt(const QPoint& position) const;
    void paintAxes(QPainter& painter, const QRect& area) const;
    void paintColourBar(QPainter& painter) const;

    HeatMapData data_;
    QImage cells_;  // one pixel a point, scaled up when painted
    int hovered_ = -1;
};

}  // namespace quandrel
