#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include "ui/study/contour_lines.h"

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
    int valueDecimals = 2;                      // of the colour bar's lowest and highest
    std::optional<std::size_t> best;            // the point marked as the optimum
};

// The colours a chart is painted in: the window's on screen, black on white
// in an exported picture.
struct ChartInk {
    QColor paper;
    QColor ink;
};

// A heat map of a two-input study in a perceptual colour map, with a colour
// bar (round ticks over the whole scale, its lowest and highest value
// labelled), axes with round ticks labelled with the same decimals
// throughout and bold titles, the optimum marked, gaps (points without
// figures) in grey with a key under the bar, and on request contour lines at
// round levels. Reports the point under the mouse and the
// point clicked.
class StudyHeatMap : public QWidget {
    Q_OBJECT

  public:
    explicit StudyHeatMap(QWidget* parent = nullptr);

    void SetData(HeatMapData data);
    const HeatMapData& Data() const { return data_; }
    // Whether contour lines are drawn.
    void ShowContours(bool shown);
    bool ContoursShown() const { return contoursShown_; }
    // The contour lines drawn, one list a level (none while they are not shown).
    const std::vector<std::pair<double, std::vector<ContourSegment>>>& Contours() const {
        return contours_;
    }
    // The colour bar's labelled values, lowest first.
    std::vector<double> ColourBarLabels() const;
    // The centre of a point's cell in widget coordinates.
    QPoint PointCentre(std::size_t index) const;
    // Paints the whole map into `target` (the screen, an export).
    void Paint(QPainter& painter, const QRect& target, const ChartInk& ink) const;

  signals:
    void PointHovered(int index);  // -1 where no point is under the mouse
    void PointClicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    struct Layout;
    Layout layoutIn(const QRect& target, const QFont& font) const;
    std::vector<double> barLabels(const Layout& layout, const QFont& font) const;
    int pointAt(const QPoint& position) const;
    void findContours();
    void paintAxes(QPainter& painter, const Layout& layout, const ChartInk& ink) const;
    void paintColourBar(QPainter& painter, const Layout& layout, const ChartInk& ink) const;
    void paintContours(QPainter& painter, const QRect& area) const;

    HeatMapData data_;
    QImage cells_;  // one pixel a point, scaled up when painted
    bool contoursShown_ = false;
    std::vector<std::pair<double, std::vector<ContourSegment>>> contours_;
    int hovered_ = -1;
};

}  // namespace quandrel
