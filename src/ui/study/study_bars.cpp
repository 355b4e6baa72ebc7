#include "ui/study/study_bars.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

#include "ui/study/study_axis_ticks.h"

namespace quandrel {

namespace {

const QColor BarColour(0x31, 0x68, 0x8e);
const QColor BestColour(0xe0, 0x70, 0x10);
constexpr int WantedTicks = 6;

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

StudyBars::StudyBars(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    chart()->setBackgroundRoundness(0);
    chart()->legend()->hide();
    chart()->setLocalizeNumbers(true);
}

void StudyBars::SetData(BarData data) {
    data_ = std::move(data);
    QChart* plot = chart();
    plot->removeAllSeries();
    for (QAbstractAxis* axis : plot->axes()) {
        plot->removeAxis(axis);
        delete axis;
    }
    if (data_.categories.isEmpty()) return;
    // Bars grow from 0; the axis spans it and every figure, in round ticks.
    double low = 0, high = 0;
    for (const std::optional<double>& value : data_.values) {
        if (!value) continue;
        low = std::min(low, *value);
        high = std::max(high, *value);
    }
    if (low == high) high = 1;
    const double step = TickStep(low, high, WantedTicks);
    auto* values = new QValueAxis;
    values->setRange(std::floor(low / step) * step, std::ceil(high / step) * step);
    values->setTickType(QValueAxis::TicksDynamic);
    values->setTickAnchor(0);
    values->setTickInterval(step);
    values->setLabelFormat(QStringLiteral("%.%1f").arg(TickDecimals(step)));
    values->setLabelsFont(font());
    values->setTitleFont(Bold(font()));
    values->setTitleText(data_.valueTitle);
    // The first category at the top, as the list reads.
    auto* categories = new QBarCategoryAxis;
    QStringList names;
    for (qsizetype i = data_.categories.size(); i-- > 0;) {
        names << (data_.values[static_cast<std::size_t>(i)]
                      ? data_.categories[i]
                      : tr("%1 (нет расчета)").arg(data_.categories[i]));
    }
    categories->append(names);
    categories->setLabelsFont(font());
    categories->setTitleFont(Bold(font()));
    categories->setTitleText(data_.categoryTitle);
    auto* set = new QBarSet(data_.valueTitle);
    set->setColor(BarColour);
    set->setBorderColor(BarColour);
    set->setSelectedColor(BestColour);
    QList<qreal> heights;
    for (std::size_t i = data_.values.size(); i-- > 0;) heights << data_.values[i].value_or(0);
    set->append(heights);
    if (data_.best) set->selectBar(static_cast<int>(data_.values.size() - 1 - *data_.best));
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    plot->addSeries(series);
    plot->addAxis(values, Qt::AlignBottom);
    plot->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(values);
    series->attachAxis(categories);
    const auto index = [this](int bar) { return static_cast<int>(data_.values.size()) - 1 - bar; };
    connect(series, &QHorizontalBarSeries::hovered, this,
            [this, index](bool over, int bar) { emit PointHovered(over ? index(bar) : -1); });
    connect(series, &QHorizontalBarSeries::clicked, this,
            [this, index](int bar) { emit PointClicked(index(bar)); });
}

QPoint StudyBars::BarPosition(std::size_t index) const {
    const double bar = static_cast<double>(data_.values.size() - 1 - index);
    const double value = data_.values[index].value_or(0) / 2;
    const QPointF inChart = chart()->mapToPosition(QPointF(value, bar), chart()->series().front());
    return mapFromScene(chart()->mapToScene(inChart));
}

}  // namespace quandrel
