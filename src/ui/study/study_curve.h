#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QtCharts/QChartView>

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
// marked. Reports the point nearest the mouse and the point clicked.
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
    int pointNear(const QPoint& position) const;
    double gapLevel() const;

    CurveData data_;
    int hovered_ = -1;
};

}  // namespace quandrel
