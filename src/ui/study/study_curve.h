#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QtCharts/QChartView>

class QValueAxis;
class QXYSeries;

namespace quandrel {

// What a curve shows: one value (or a gap) per point of a one-input study.
struct CurveData {
    std::vector<double> x;                 // the input's values in grid order
    std::vector<std::optional<double>> y;  // the figure, none where the point has none
    QString xTitle, yTitle;
    std::optional<std::size_t> best;  // the point marked as the optimum
};

// A curve of a one-input study: a line through the points with figures, broken
// where a point has none (those are marked along the bottom), the optimum
// marked. A curve of more points than the plot has pixel columns is drawn
// from the lowest and highest of each column (PointsToDraw), again whenever
// the plot's width changes. Reports the point nearest the mouse and the point
// clicked, among all the points.
class StudyCurve : public QChartView {
    Q_OBJECT

  public:
    explicit StudyCurve(QWidget* parent = nullptr);

    void SetData(CurveData data);
    const CurveData& Data() const { return data_; }
    // Where a point is drawn, in the view's coordinates (gaps at the bottom).
    QPoint PointPosition(std::size_t index) const;

  signals:
    void PointHovered(int index);  // -1 away from the plot area
    void PointClicked(int index);

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void setAxes();
    void drawPoints();
    void plotAreaChanged();
    int plotColumns() const;
    void attach(QXYSeries* series);
    int pointNear(const QPoint& position) const;
    double gapLevel() const;

    CurveData data_;
    QValueAxis* xAxis_ = nullptr;  // owned by the chart, while data_ has points
    QValueAxis* yAxis_ = nullptr;
    int drawnColumns_ = 0;  // the plot's width the points were drawn for
    int hovered_ = -1;
};

}  // namespace quandrel
