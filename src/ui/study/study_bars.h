#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtCharts/QChartView>

namespace quandrel {

// What a bar chart shows: a figure (or a gap) for each of a few named values
// of one input, the standard grounds.
struct BarData {
    QStringList categories;
    std::vector<std::optional<double>> values;
    QString categoryTitle, valueTitle;
    std::optional<std::size_t> best;  // the bar marked as the optimum
};

// A bar chart, a bar across for each category (the names, long as they may
// be, read down the left), the optimum's bar in its own colour, a category
// without figures named so and drawn without a bar. The figure's axis has
// round ticks labelled with the same decimals throughout, and both axes bold
// titles. Reports the bar under the mouse and the bar clicked.
class StudyBars : public QChartView {
    Q_OBJECT

  public:
    explicit StudyBars(QWidget* parent = nullptr);

    void SetData(BarData data);
    const BarData& Data() const { return data_; }
    // The middle of a category's bar (or of its place), in the view's coordinates.
    QPoint BarPosition(std::size_t index) const;

  signals:
    void PointHovered(int index);  // -1 off the bars
    void PointClicked(int index);

  private:
    BarData data_;
};

}  // namespace quandrel
