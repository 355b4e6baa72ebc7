#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "studies/study.h"

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace quandrel {

class StudyCurve;
class StudyHeatMap;
class StudyRunner;
struct StudyQuantity;

// The study window: how the figures change over a range of one input (a
// curve) or of two (a heat map), around the main window's fields as they are
// when StudyBuildButton is pressed. Modeless: the main window stays usable. A
// point clicked on the chart is written into the main window's fields.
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
    QComboBox* StudyQuantityBox;
    QPushButton* StudyBuildButton;
    QPushButton* StudyCancelButton;
    QProgressBar* StudyProgressBar;
    QStackedWidget* StudyChartStack;
    StudyCurve* StudyCurveView;
    StudyHeatMap* StudyHeatMapView;
    QLabel* StudyReadoutLabel;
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
    void ShowQuantity();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void createRangeControls();
    void createRunControls();
    void createCharts();
    void createReadoutAndExports();
    QLabel* newCaption(const char* source);
    void placeControls();
    void retranslate();
    void connectHandlers();
    std::optional<std::size_t> drawChart();
    // Shows `text` in the readout, and its text anew when the language changes.
    void showReadout(std::function<QString()> text);
    void connectExports();
    std::optional<Study> readStudy();
    void runFinished();
    void pointHovered(int index);
    void pointClicked(int index);
    QWidget* shownChart() const;
    QString pointText(std::size_t index) const;
    QString quantityTitle(const StudyQuantity& quantity) const;
    void setRunning(bool running);

    std::vector<std::pair<QLabel*, const char*>> captions_;  // the grid's, by source text
    std::function<QString()> readout_;                       // what the readout shows
    std::unique_ptr<StudyRunner> runner_;
    Study running_;               // the study being computed
    std::optional<Study> shown_;  // the study whose rows the chart shows
    StudyResult rows_;
};

// The study window while it exists (the Program owns it).
extern TStudyForm* StudyForm;

// Shows the study window (made at the first opening, kept with its settings
// and its place after closing), the main window staying enabled: at its first
// opening where it was at the end of the last start, or beside the main window
// (PlaceAsKeptOrBesideMainWindow).
void ShowStudyForm();

}  // namespace quandrel
