#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QtCharts/QChartView>

class QAbstractSeries;
class QValueAxis;

namespace quandrel {

// One line of a curve chart: a value (or a gap) per point of the first input.
struct CurveLine {
    QString name;                          // its entry in the legend
    std::vector<std::optional<double>> y;  // the figure, none where the point has none
};

// What a curve chart shows: one line of a one-input study, or a family of
// lines, one per value of another input. The point i of line l is the
// study's point i * lines.size() + l, or where the lines' input varies
// slowest, l * x.size() + i.
struct CurveData {
    std::vector<double> x;  // the values along the curves' input, in grid order
    std::vector<CurveLine> lines;
    bool linesSlowest = false;
    QString xTitle, yTitle;
    std::optional<std::size_t> best;  // the point marked as the optimum

    std::size_t IndexOf(std::size_t line, std::size_t i) const;
    std::size_t LineOf(std::size_t index) const;
    std::size_t PointOf(std::size_t index) const;
};

// A curve chart: each line through its points with figures, broken where a
// point has none (those are blocks in a band along the bottom, below the
// lowest tick), the optimum marked; a family's lines in colours that stay
// apart for the common colour-vision deficiencies, named in the legend. The
// input's axis spans exactly its range; both axes have round ticks labelled
// with the same decimals throughout, and bold titles. A line of more points
// than the plot has pixel columns is drawn from the lowest and highest of
// each column (PointsToDraw), again whenever the plot's width changes.
// Reports the point nearest the mouse (along the input, then the line
// nearest across) and the point clicked, among all the points.
class StudyCurve : public QChartView {
    Q_OBJECT

  public:
    explicit StudyCurve(QWidget* parent = nullptr);

    void SetData(CurveData data);
    const CurveData& Data() const { return data_; }
    // Where a point is drawn, in the view's coordinates (gaps in the band).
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
    bool fitFigureAxis();
    void drawPoints();
    void plotAreaChanged();
    int plotColumns() const;
    void drawGaps(std::vector<double> at);
    void attach(QAbstractSeries* series);
    int pointNear(const QPoint& position) const;
    QPointF valueAt(std::size_t index) const;
    bool anyGap() const;

    CurveData data_;
    QValueAxis* xAxis_ = nullptr;  // owned by the chart, while data_ has points
    QValueAxis* yAxis_ = nullptr;
    std::pair<double, double> figures_;  // the lowest and highest figure (a single one widened)
    int figureTicks_ = 0;                // the ticks the figure's axis was fitted for
    double gapLevel_ = 0;                // where the band of gaps lies on the figure's axis
    int drawnColumns_ = 0;               // the plot's width the points were drawn for
    int hovered_ = -1;
};

// The colour and dash of line `l` of a family of `count` lines: a palette
// that colour-blind readers tell apart (Okabe and Ito's, without its yellow,
// which vanishes on white), its colours dashed again past its seventh line.
QPen FamilyPen(std::size_t l, std::size_t count);

}  // namespace quandrel
