#pragma once

#include <functional>

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>

class QPainter;
class QRect;

namespace quandrel {

// A chart as a page of its own, black on white: its title (bold) and a
// subtitle (wrapped to the chart's width) above the chart.
struct ChartPage {
    QString title;
    QString subtitle;
    QSize chartSize;  // in the window's pixels
    QFont font;       // the chart's
    std::function<void(QPainter& painter, const QRect& area)> paintChart;
};

// The page's size in the window's pixels.
QSize PageSize(const ChartPage& page);

// The page as PNG with `scale` times the pixels across and down.
QByteArray PngOf(const ChartPage& page, int scale);
// The page as SVG, titled with the page's title.
QByteArray SvgOf(const ChartPage& page);

}  // namespace quandrel
