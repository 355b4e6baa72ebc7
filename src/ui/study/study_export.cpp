#include "ui/study/study_export.h"

#include <QImage>
#include <QPainter>

#include "ui/picture_bytes.h"

namespace quandrel {

namespace {

constexpr int Margin = 12;

// A third larger than the chart's, and bold.
QFont TitleFont(QFont font) {
    font.setBold(true);
    if (font.pixelSize() > 0) {
        font.setPixelSize(font.pixelSize() * 4 / 3);
    } else {
        font.setPointSizeF(font.pointSizeF() * 4 / 3);
    }
    return font;
}

// Where the title, the subtitle and the chart lie on the page.
struct PageLayout {
    QRect title, subtitle, chart;
};

PageLayout LayoutOf(const ChartPage& page) {
    const int width = page.chartSize.width() - 2 * Margin;
    const QRect titleRect =
        QFontMetrics(TitleFont(page.font))
            .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, page.title);
    const QRect subtitleRect = QFontMetrics(page.font).boundingRect(
        QRect(0, 0, width, 10000), Qt::TextWordWrap, page.subtitle);
    PageLayout layout;
    layout.title = QRect(Margin, Margin, width, titleRect.height());
    layout.subtitle =
        QRect(Margin, layout.title.bottom() + 1 + Margin / 3, width, subtitleRect.height());
    layout.chart = QRect(QPoint(0, layout.subtitle.bottom() + 1 + Margin / 2), page.chartSize);
    return layout;
}

void Paint(QPainter& painter, const ChartPage& page) {
    const PageLayout layout = LayoutOf(page);
    painter.fillRect(QRect(QPoint(0, 0), PageSize(page)), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(TitleFont(page.font));
    painter.drawText(layout.title, Qt::TextWordWrap | Qt::AlignHCenter, page.title);
    painter.setFont(page.font);
    painter.drawText(layout.subtitle, Qt::TextWordWrap | Qt::AlignHCenter, page.subtitle);
    page.paintChart(painter, layout.chart);
}

}  // namespace

QSize PageSize(const ChartPage& page) {
    return QSize(page.chartSize.width(), LayoutOf(page).chart.bottom() + 1);
}

QByteArray PngOf(const ChartPage& page, int scale) {
    QImage image(PageSize(page) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        Paint(painter, page);
    }
    return PngBytes(image);
}

QByteArray SvgOf(const ChartPage& page) {
    return SvgPicture(PageSize(page), page.title, page.subtitle,
                      [&page](QPainter& painter) { Paint(painter, page); });
}

}  // namespace quandrel
