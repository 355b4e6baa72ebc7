#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "studies/study.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace quandrel {

class StudyBars;
class StudyCurve;
struct ChartPage;
class StudyHeatMap;
class StudyRunner;
struct StudyQuantity;

// The study window: how the figures change over a range of one input (a
// curve) or of two (a family of curves, one per value of the second input,
// or a heat map), around the main window's fields as they are when
// StudyBuildButton is pressed. Modeless: the main window stays usable. A
// point clicked on the chart is written into the main window's fields. A
// cancelled study shows and saves the points computed before the cancel, the
// others as points not computed.
class TStudyForm : public QWidget {
    Q_OBJECT

  public:
    TStudyForm();
    ~TStudyForm() override;

    QComboBox* StudyParameterBox;
    QLineEdit* StudyFromField;
    QLineEdit* StudyToField;
    QLineEdit* StudyCountField;
    QComboBox* StudySecondParameterBox;  // first item: no second input
    QLineEdit* StudySecondFromField;
    QLineEdit* StudySecondToField;
    QLineEdit* StudySecondCountField;
    QComboBox* StudyViewBox;     // with a second input: a family of curves or a map
    QCheckBox* StudyContourBox;  // the map's contour lines
    QComboBox* StudyQuantityBox;
    QPushButton* StudyBuildButton;
    QPushButton* StudyCancelButton;
    QProgressBar* StudyProgressBar;
    QStackedWidget* StudyChartStack;
    StudyCurve* StudyCurveView;
    StudyHeatMap* StudyHeatMapView;
    StudyBars* StudyBarsView;  // the ground alone: a bar per ground
    QLabel* StudyReadoutLabel;
    QComboBox* StudyPngScaleBox;  // the PNG's pixels per window pixel: 1, 2 (at first) or 4
    QPushButton* StudyExportPngButton;
    QPushButton* StudyExportSvgButton;
    QPushButton* StudyExportCsvButton;

    // Whether a study is being computed.
    bool Running() const;
    // The exports of the shown study; false (with a message shown) when the
    // file could not be written.
    bool ExportPng(const QString& path);
    bool ExportSvg(const QString& path);
    bool ExportCsv(const QString& path);

  public slots:
    void StudyBuildButtonClick();
    void StudyCancelButtonClick();
    void StudyParameterBoxChange();
    void StudySecondParameterBoxChange();
    void StudySecondCountFieldChange();
    void ShowQuantity();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The layout is drawn at 96 pixels per inch.
    static constexpr int DesignDpi = 96;

    void createControls();
    void createRangeControls();
    void createRunControls();
    void createViewControls();
    void createCharts();
    void createReadout();
    void createExports();
    QLabel* newCaption(const char* source);
    void placeControls();
    void orderTabs();
    void retranslate();
    void connectHandlers();
    StudyInput firstInput() const;
    std::optional<StudyInput> secondInput() const;
    void updateViewChoice();
    std::optional<std::size_t> drawChart();
    bool showsFamily() const;
    void showProgress();
    // Shows `text` in the readout, and its text anew when the language changes.
    void showReadout(std::function<QString()> text);
    void connectExports();
    std::optional<Study> readStudy();
    void runFinished();
    void pointHovered(int index);
    void pointClicked(int index);
    QWidget* shownChart() const;
    StudyRow rowAt(std::size_t index) const;
    bool hasPoint(int index) const;
    QString pointText(std::size_t index) const;
    const StudyQuantity& shownQuantity() const;
    ChartPage exportPage() const;
    QString quantityTitle(const StudyQuantity& quantity) const;
    void setRunning(bool running);

    std::vector<std::pair<QLabel*, const char*>> captions_;  // the grid's, by source text
    std::function<QString()> readout_;                       // what the readout shows
    bool mapForced_ = false;  // the map shown for a count too large for a family
    std::unique_ptr<StudyRunner> runner_;
    Study running_;               // the study being computed
    std::optional<Study> shown_;  // the study whose rows the chart shows
    StudyResult rows_;            // its rows: all, or those computed before a cancel
};

// The study window while it exists (the Program owns it).
extern TStudyForm* StudyForm;

// Shows the study window (made at the first opening, kept with its settings
// and its place after closing), the main window staying enabled: at its first
// opening where it was at the end of the last start, or beside the main window
// (PlaceAsKeptOrBesideMainWindow).
void ShowStudyForm();

}  // namespace quandrel
