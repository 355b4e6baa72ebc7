// The study window's exports: the chart as PNG or SVG, black on white with
// its title and the inputs kept fixed, and the rows as quandrel-cli's CSV.
#include <QComboBox>
#include <QFileDialog>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QtCharts/QChartView>

#include <sstream>

#include "studies/study_csv.h"
#include "ui/controls.h"
#include "ui/file_writer.h"
#include "ui/geometry.h"
#include "ui/study/study_context.h"
#include "ui/study/study_curve.h"
#include "ui/study/study_export.h"
#include "ui/study/study_heat_map.h"
#include "ui/study/study_quantities.h"
#include "ui/study/study_window.h"
#include "ui/windows_language.h"

namespace quandrel {

namespace {

// The scales a PNG is saved at, its pixels per pixel of the window; the
// second is the first chosen.
constexpr int PngScales[] = {1, 2, 4};
// An exported chart's smallest size, in pixels at 96 per inch.
constexpr int ExportMinimumWidth = 720;
constexpr int ExportMinimumHeight = 420;

}  // namespace

void TStudyForm::createExports() {
    StudyPngScaleBox = new QComboBox(this);
    StudyPngScaleBox->setObjectName(QStringLiteral("StudyPngScaleBox"));
    for (int scale : PngScales) StudyPngScaleBox->addItem(QStringLiteral("%1×").arg(scale), scale);
    StudyPngScaleBox->setCurrentIndex(1);
    StudyExportPngButton = NewButton(this, "StudyExportPngButton");
    StudyExportSvgButton = NewButton(this, "StudyExportSvgButton");
    StudyExportCsvButton = NewButton(this, "StudyExportCsvButton");
}

// Each export button asks for a file name, then writes the file.
void TStudyForm::connectExports() {
    // The dialog's title in the language of the moment it opens.
    const struct {
        QPushButton* button;
        const char* dialogTitle;
        QString fileName, filter;
        bool (TStudyForm::*write)(const QString& path);
    } exports[] = {
        {StudyExportPngButton, QT_TR_NOOP("Сохранить изображение"), QStringLiteral("study.png"),
         QStringLiteral("PNG (*.png)"), &TStudyForm::ExportPng},
        {StudyExportSvgButton, QT_TR_NOOP("Сохранить изображение"), QStringLiteral("study.svg"),
         QStringLiteral("SVG (*.svg)"), &TStudyForm::ExportSvg},
        {StudyExportCsvButton, QT_TR_NOOP("Сохранить данные"), QStringLiteral("study.csv"),
         QStringLiteral("CSV (*.csv)"), &TStudyForm::ExportCsv},
    };
    for (const auto& e : exports) {
        connect(e.button, &QPushButton::clicked, this, [this, e] {
            const QString path =
                QFileDialog::getSaveFileName(this, tr(e.dialogTitle), e.fileName, e.filter);
            if (!path.isEmpty()) (this->*e.write)(path);
        });
    }
}

// The chart shown, black on white under its title and the inputs it keeps
// fixed.
ChartPage TStudyForm::exportPage() const {
    const StudyQuantity& quantity = shownQuantity();
    ChartPage page;
    page.title = StudyChartTitle(*shown_, quantityTitle(quantity));
    page.subtitle = StudyFixedInputs(*shown_, quantity);
    // As the window shows it, but no smaller than a figure that reads well.
    page.chartSize = shownChart()->size().expandedTo(QSize(
        Scaled(ExportMinimumWidth, DesignDpi, this), Scaled(ExportMinimumHeight, DesignDpi, this)));
    page.font = shownChart()->font();
    if (shownChart() == StudyHeatMapView) {
        page.paintChart = [this](QPainter& painter, const QRect& area) {
            StudyHeatMapView->Paint(painter, area, {Qt::white, Qt::black});
        };
    } else {
        // The chart laid out anew at the page's size and on white for the
        // picture, then as it was.
        auto* view = qobject_cast<QChartView*>(shownChart());
        page.paintChart = [view](QPainter& painter, const QRect& area) {
            QChart* chart = view->chart();
            const QRectF shown = chart->geometry();
            const QBrush background = chart->backgroundBrush();
            chart->setBackgroundBrush(Qt::white);
            chart->setGeometry(QRectF(QPointF(0, 0), area.size()));
            view->scene()->render(&painter, area, QRectF(QPointF(0, 0), area.size()));
            chart->setGeometry(shown);
            chart->setBackgroundBrush(background);
        };
    }
    return page;
}

bool TStudyForm::ExportPng(const QString& path) {
    if (!shown_) return false;
    return WriteFileOrShowMessage(path,
                                  PngOf(exportPage(), StudyPngScaleBox->currentData().toInt()));
}

bool TStudyForm::ExportSvg(const QString& path) {
    if (!shown_) return false;
    return WriteFileOrShowMessage(path, SvgOf(exportPage()));
}

bool TStudyForm::ExportCsv(const QString& path) {
    if (!shown_) return false;
    std::ostringstream csv;
    WriteStudyCsv(csv, *shown_, rows_, ShownLanguage());
    return WriteFileOrShowMessage(path, QByteArray::fromStdString(csv.str()));
}

}  // namespace quandrel
