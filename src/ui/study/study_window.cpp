#include "ui/study/study_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>
#include <variant>

#include "commands/program_state.h"
#include "platform/decimal_separator.h"
#include "platform/number_text.h"
#include "ui/Unit1.h"
#include "ui/controls.h"
#include "ui/geometry.h"
#include "ui/message.h"
#include "ui/program.h"
#include "ui/secondary_window.h"
#include "ui/study/study_bars.h"
#include "ui/study/study_chart_data.h"
#include "ui/study/study_curve.h"
#include "ui/study/study_heat_map.h"
#include "ui/study/study_quantities.h"
#include "ui/study/study_range_fields.h"
#include "ui/study/study_runner.h"
#include "ui/windows_language.h"

namespace quandrel {

TStudyForm* StudyForm = nullptr;

namespace {

constexpr int FontPixelHeight = 12;
// The window opens at this size (it is resizable), in pixels at 96 per inch.
constexpr int ClientWidth = 860;
constexpr int ClientHeight = 620;
// Where the window's size and place are kept between starts.
const QString KeptPlaceKey = QStringLiteral("StudyWindow");
// The charts' smallest size, in pixels at 96 per inch: a curve with its
// legend and both axes' titles still readable.
constexpr int ChartMinimumWidth = 360;
constexpr int ChartMinimumHeight = 190;
// The items of StudyViewBox.
constexpr int FamilyView = 0;
constexpr int MapView = 1;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The width at which `field` shows `sample` whole, without scrolling it.
int FieldWidthShowing(const QLineEdit* field, const QString& sample) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QMargins margins = field->textMargins();
    // The edit keeps two pixels free on either side of its text, and one for
    // the cursor after it.
    const QSize text(QFontMetrics(field->font()).horizontalAdvance(sample) + 2 * 2 + 1 +
                         margins.left() + margins.right(),
                     field->sizeHint().height());
    return field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, field).width();
}

// When the mouse rests over a chart, Qt Charts' scene answers the tool-tip
// request with the tip of its item under the mouse, and having none it hides
// the point's tip that the window shows; the requests are taken here instead.
class KeepsPointTip : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

}  // namespace

TStudyForm::TStudyForm() : runner_(std::make_unique<StudyRunner>()) {
    StudyForm = this;
    setObjectName(QStringLiteral("StudyForm"));
    setWindowFlags(Qt::Window);
    setFont(DesignFont(FontPixelHeight, DesignDpi, this));
    resize(Scaled(ClientWidth, DesignDpi, this), Scaled(ClientHeight, DesignDpi, this));
    createControls();
    placeControls();
    orderTabs();
    readout_ = [] {
        return tr(
            "Выберите величину и диапазон и нажмите «Построить». Исходная точка — поля "
            "главного окна; КПД считается для сектора окна эффективности.");
    };
    retranslate();
    connectHandlers();
    StudyParameterBoxChange();
    StudySecondParameterBoxChange();
    setRunning(false);
}

TStudyForm::~TStudyForm() {
    // Open when the program ends: where it is, it opens at the next start.
    if (isVisible()) KeepPlace(this, KeptPlaceKey);
    if (StudyForm == this) StudyForm = nullptr;
}

void TStudyForm::createControls() {
    createRangeControls();
    createViewControls();
    createRunControls();
    createCharts();
    createReadout();
    createExports();
}

// The inputs to vary, each with its range.
void TStudyForm::createRangeControls() {
    StudyParameterBox = new QComboBox(this);
    StudyParameterBox->setObjectName(QStringLiteral("StudyParameterBox"));
    StudySecondParameterBox = new QComboBox(this);
    StudySecondParameterBox->setObjectName(QStringLiteral("StudySecondParameterBox"));
    // The lists get their captions with the window's other texts.
    StudySecondParameterBox->addItem(QString());
    for (std::size_t i = 0; i < AllStudyInputs().size(); ++i) {
        StudyParameterBox->addItem(QString());
        StudySecondParameterBox->addItem(QString());
    }
    StudyFromField = NewNumberField(this, "StudyFromField", {});
    StudyToField = NewNumberField(this, "StudyToField", {});
    StudyCountField = NewNumberField(this, "StudyCountField", {});
    StudySecondFromField = NewNumberField(this, "StudySecondFromField", {});
    StudySecondToField = NewNumberField(this, "StudySecondToField", {});
    StudySecondCountField = NewNumberField(this, "StudySecondCountField", {});
}

// How a study of two inputs is shown: a family of curves (for a second input
// of at most FamilyLineLimit points) or a map, with contour lines or none.
void TStudyForm::createViewControls() {
    StudyViewBox = new QComboBox(this);
    StudyViewBox->setObjectName(QStringLiteral("StudyViewBox"));
    StudyViewBox->addItem(QString());
    StudyViewBox->addItem(QString());
    StudyContourBox = Named(new QCheckBox(this), "StudyContourBox");
}

// The figure to show, and the run's buttons and progress.
void TStudyForm::createRunControls() {
    StudyQuantityBox = new QComboBox(this);
    StudyQuantityBox->setObjectName(QStringLiteral("StudyQuantityBox"));
    for (std::size_t i = 0; i < StudyQuantities().size(); ++i) StudyQuantityBox->addItem(QString());

    StudyBuildButton = NewButton(this, "StudyBuildButton");
    StudyCancelButton = NewButton(this, "StudyCancelButton");
    StudyProgressBar = new QProgressBar(this);
    StudyProgressBar->setObjectName(QStringLiteral("StudyProgressBar"));
    StudyProgressBar->setValue(0);
}

// The curve and the map, one shown at a time.
void TStudyForm::createCharts() {
    StudyChartStack = new QStackedWidget(this);
    StudyChartStack->setObjectName(QStringLiteral("StudyChartStack"));
    // Small enough that the window fits above or below the main window on a
    // screen of 1280 by 1024 at its smallest.
    StudyChartStack->setMinimumSize(Scaled(ChartMinimumWidth, DesignDpi, this),
                                    Scaled(ChartMinimumHeight, DesignDpi, this));
    StudyCurveView = new StudyCurve(StudyChartStack);
    StudyCurveView->setObjectName(QStringLiteral("StudyCurveView"));
    StudyHeatMapView = new StudyHeatMap(StudyChartStack);
    StudyHeatMapView->setObjectName(QStringLiteral("StudyHeatMapView"));
    StudyBarsView = new StudyBars(StudyChartStack);
    StudyBarsView->setObjectName(QStringLiteral("StudyBarsView"));
    StudyCurveView->viewport()->installEventFilter(new KeepsPointTip(StudyCurveView));
    StudyChartStack->addWidget(StudyCurveView);
    StudyChartStack->addWidget(StudyHeatMapView);
    StudyChartStack->addWidget(StudyBarsView);
}

void TStudyForm::createReadout() {
    StudyReadoutLabel = new QLabel(this);
    StudyReadoutLabel->setObjectName(QStringLiteral("StudyReadoutLabel"));
    StudyReadoutLabel->setWordWrap(true);
    // Room for two lines whatever it shows, so that the chart keeps its place
    // while the readout follows the mouse; one line sits at the top.
    StudyReadoutLabel->setMinimumHeight(2 * StudyReadoutLabel->fontMetrics().lineSpacing());
    StudyReadoutLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// A caption of the grid, its source text kept to be shown in the windows'
// language whenever that changes.
QLabel* TStudyForm::newCaption(const char* source) {
    auto* label = new QLabel(this);
    captions_.push_back({label, source});
    return label;
}

void TStudyForm::placeControls() {
    auto* grid = new QGridLayout(this);
    const auto addAxisRow = [&](int row, const char* caption, QComboBox* box, QLineEdit* from,
                                QLineEdit* to, QLineEdit* count) {
        grid->addWidget(newCaption(caption), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(newCaption(QT_TR_NOOP("от")), row, 2, Qt::AlignRight);
        grid->addWidget(from, row, 3);
        grid->addWidget(newCaption(QT_TR_NOOP("до")), row, 4, Qt::AlignRight);
        grid->addWidget(to, row, 5);
        grid->addWidget(newCaption(QT_TR_NOOP("точек")), row, 6, Qt::AlignRight);
        grid->addWidget(count, row, 7);
    };
    addAxisRow(0, QT_TR_NOOP("Изменяемая величина:"), StudyParameterBox, StudyFromField,
               StudyToField, StudyCountField);
    addAxisRow(1, QT_TR_NOOP("Вторая величина:"), StudySecondParameterBox, StudySecondFromField,
               StudySecondToField, StudySecondCountField);
    grid->addWidget(newCaption(QT_TR_NOOP("Вид:")), 2, 0);
    grid->addWidget(StudyViewBox, 2, 1, 1, 3);
    grid->addWidget(StudyContourBox, 2, 4, 1, 4);
    // The figures' list has the longest captions: it reaches under the first
    // range field, so that the window's narrowest width is set by the ranges'
    // rows and fits a screen of 640 pixels across.
    grid->addWidget(newCaption(QT_TR_NOOP("Показать:")), 3, 0);
    grid->addWidget(StudyQuantityBox, 3, 1, 1, 3);
    auto* run = new QHBoxLayout;
    run->addStretch(1);
    run->addWidget(StudyBuildButton);
    run->addWidget(StudyCancelButton);
    grid->addLayout(run, 3, 4, 1, 4);
    grid->addWidget(StudyChartStack, 4, 0, 1, 8);
    grid->addWidget(StudyReadoutLabel, 5, 0, 1, 8);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StudyProgressBar, 1);
    bottom->addWidget(StudyPngScaleBox);
    bottom->addWidget(StudyExportPngButton);
    bottom->addWidget(StudyExportSvgButton);
    bottom->addWidget(StudyExportCsvButton);
    grid->addLayout(bottom, 6, 0, 1, 8);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    // The range fields show the longest count whole.
    const int fieldWidth = FieldWidthShowing(StudyCountField, QStringLiteral("1000000"));
    for (int column : {3, 5, 7}) grid->setColumnMinimumWidth(column, fieldWidth);
}

// Every text of the window in the windows' language, the chart's too; the
// fields keep theirs and the lists their choices.
void TStudyForm::retranslate() {
    setWindowTitle(tr("Исследование зависимостей"));
    StudySecondParameterBox->setItemText(0, tr("нет (кривая)"));
    for (std::size_t i = 0; i < AllStudyInputs().size(); ++i) {
        const QString caption = StudyInputCaption(AllStudyInputs()[i]);
        StudyParameterBox->setItemText(static_cast<int>(i), caption);
        StudySecondParameterBox->setItemText(static_cast<int>(i + 1), caption);
    }
    for (std::size_t i = 0; i < StudyQuantities().size(); ++i)
        StudyQuantityBox->setItemText(static_cast<int>(i), QuantityCaption(StudyQuantities()[i]));
    for (QLineEdit* from : {StudyFromField, StudySecondFromField})
        from->setToolTip(tr("Начало диапазона, в единицах величины"));
    for (QLineEdit* to : {StudyToField, StudySecondToField})
        to->setToolTip(tr("Конец диапазона, в единицах величины"));
    for (QLineEdit* count : {StudyCountField, StudySecondCountField})
        count->setToolTip(tr("Число точек, целое от 2; концы диапазона входят в них"));
    for (const auto& [label, source] : captions_) label->setText(tr(source));
    StudyViewBox->setItemText(FamilyView, tr("семейство кривых"));
    StudyViewBox->setItemText(MapView, tr("карта"));
    StudyViewBox->setToolTip(
        tr("Семейство кривых: по кривой на каждое значение второй величины, если их не больше "
           "%1; карта: цветом по обеим величинам")
            .arg(static_cast<qulonglong>(FamilyLineLimit)));
    StudyContourBox->setText(tr("изолинии"));
    StudyContourBox->setToolTip(tr("Линии равных значений на карте, с круглым шагом"));
    StudyPngScaleBox->setToolTip(tr("Во сколько раз больше пикселей, чем на экране, в PNG"));
    StudyBuildButton->setText(tr("Построить"));
    StudyCancelButton->setText(tr("Отмена"));
    StudyExportPngButton->setText(tr("Сохранить PNG…"));
    StudyExportSvgButton->setText(tr("Сохранить SVG…"));
    StudyExportCsvButton->setText(tr("Сохранить CSV…"));
    if (shown_) drawChart();
    showProgress();
    StudyReadoutLabel->setText(readout_());
}

void TStudyForm::showReadout(std::function<QString()> text) {
    readout_ = std::move(text);
    StudyReadoutLabel->setText(readout_());
}

// Tab goes through the controls as they are laid out, row by row.
void TStudyForm::orderTabs() {
    QWidget* const tabOrder[] = {
        StudyParameterBox,    StudyFromField,          StudyToField,
        StudyCountField,      StudySecondParameterBox, StudySecondFromField,
        StudySecondToField,   StudySecondCountField,   StudyViewBox,
        StudyContourBox,      StudyQuantityBox,        StudyBuildButton,
        StudyCancelButton,    StudyPngScaleBox,        StudyExportPngButton,
        StudyExportSvgButton, StudyExportCsvButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TStudyForm::connectHandlers() {
    connect(StudyBuildButton, &QPushButton::clicked, this, &TStudyForm::StudyBuildButtonClick);
    connect(StudyCancelButton, &QPushButton::clicked, this, &TStudyForm::StudyCancelButtonClick);
    for (QLineEdit* field : {StudyFromField, StudyToField, StudyCountField, StudySecondFromField,
                             StudySecondToField, StudySecondCountField}) {
        ConfirmsWith(field, StudyBuildButton);
    }
    connect(StudyParameterBox, &QComboBox::currentIndexChanged, this,
            &TStudyForm::StudyParameterBoxChange);
    connect(StudySecondParameterBox, &QComboBox::currentIndexChanged, this,
            &TStudyForm::StudySecondParameterBoxChange);
    connect(StudySecondCountField, &QLineEdit::textChanged, this,
            &TStudyForm::StudySecondCountFieldChange);
    connect(StudyQuantityBox, &QComboBox::currentIndexChanged, this, &TStudyForm::ShowQuantity);
    connect(StudyViewBox, &QComboBox::currentIndexChanged, this, &TStudyForm::ShowQuantity);
    connect(StudyViewBox, &QComboBox::activated, this, [this] { mapForced_ = false; });
    connect(StudyContourBox, &QCheckBox::toggled, StudyHeatMapView, &StudyHeatMap::ShowContours);
    connect(
        runner_.get(), &StudyRunner::Progressed, this,
        [this](int done, int total) {
            StudyProgressBar->setMaximum(total);
            StudyProgressBar->setValue(done);
        },
        Qt::QueuedConnection);
    connect(runner_.get(), &StudyRunner::Finished, this, &TStudyForm::runFinished);
    // Escape stops a study being computed, as StudyCancelButton does; with none
    // running it closes the window, as its close box does.
    WhenEscapePressed(this, [this] {
        if (Running()) {
            StudyCancelButtonClick();
        } else {
            close();
        }
    });
    OnLanguageChange(this, [this] { retranslate(); });
    connect(StudyCurveView, &StudyCurve::PointHovered, this, &TStudyForm::pointHovered);
    connect(StudyCurveView, &StudyCurve::PointClicked, this, &TStudyForm::pointClicked);
    connect(StudyHeatMapView, &StudyHeatMap::PointHovered, this, &TStudyForm::pointHovered);
    connect(StudyHeatMapView, &StudyHeatMap::PointClicked, this, &TStudyForm::pointClicked);
    connect(StudyBarsView, &StudyBars::PointHovered, this, &TStudyForm::pointHovered);
    connect(StudyBarsView, &StudyBars::PointClicked, this, &TStudyForm::pointClicked);
    connectExports();
}

bool TStudyForm::Running() const {
    return runner_->Running();
}

void TStudyForm::setRunning(bool running) {
    StudyBuildButton->setEnabled(!running);
    StudyCancelButton->setEnabled(running);
    const bool haveRows = shown_.has_value() && !running;
    for (QPushButton* button : {StudyExportPngButton, StudyExportSvgButton, StudyExportCsvButton})
        button->setEnabled(haveRows);
}

StudyInput TStudyForm::firstInput() const {
    return AllStudyInputs()[static_cast<std::size_t>(StudyParameterBox->currentIndex())];
}

std::optional<StudyInput> TStudyForm::secondInput() const {
    const int index = StudySecondParameterBox->currentIndex();
    if (index == 0) return std::nullopt;
    return AllStudyInputs()[static_cast<std::size_t>(index - 1)];
}

// The ground takes every standard ground: it has no range to type.
void TStudyForm::StudyParameterBoxChange() {
    FillDefaultRange({StudyFromField, StudyToField, StudyCountField, false}, firstInput());
    for (QLineEdit* field : {StudyFromField, StudyToField, StudyCountField})
        field->setEnabled(!VariesGround(firstInput()));
    updateViewChoice();
}

void TStudyForm::StudySecondParameterBoxChange() {
    const std::optional<StudyInput> second = secondInput();
    for (QLineEdit* field : {StudySecondFromField, StudySecondToField, StudySecondCountField})
        field->setEnabled(second && !VariesGround(*second));
    if (second) {
        FillDefaultRange({StudySecondFromField, StudySecondToField, StudySecondCountField, true},
                         *second);
    }
    updateViewChoice();
}

void TStudyForm::StudySecondCountFieldChange() {
    updateViewChoice();
}

// A study of two inputs is a family of curves or a map. With the ground it
// is always a family, a curve for each ground. Else the family is offered
// while the second input's count allows one: a count too large for it shows
// the map, and a count that allows it again the family, unless the map was
// chosen.
void TStudyForm::updateViewChoice() {
    const std::optional<StudyInput> second = secondInput();
    const bool ground = VariesGround(firstInput()) || (second && VariesGround(*second));
    StudyViewBox->setEnabled(second && !ground);
    const std::optional<std::size_t> count =
        ParseStudyCount(StudySecondCountField->text().toStdString());
    const bool family = ground || !count || *count <= FamilyLineLimit;
    auto* items = qobject_cast<QStandardItemModel*>(StudyViewBox->model());
    items->item(FamilyView)->setEnabled(family);
    if (ground) {
        StudyViewBox->setCurrentIndex(FamilyView);
    } else if (!family && StudyViewBox->currentIndex() == FamilyView) {
        StudyViewBox->setCurrentIndex(MapView);
        mapForced_ = true;
    } else if (family && mapForced_) {
        StudyViewBox->setCurrentIndex(FamilyView);
        mapForced_ = false;
    }
}

std::optional<Study> TStudyForm::readStudy() {
    std::vector<StudyAxis> axes;
    const StudyInput first = firstInput();
    std::variant<StudyAxis, QString> range =
        ReadRange({StudyFromField, StudyToField, StudyCountField, false}, first);
    if (const auto* refusal = std::get_if<QString>(&range)) {
        ShowMessage(*refusal);
        return std::nullopt;
    }
    axes.push_back(std::get<StudyAxis>(range));
    if (const std::optional<StudyInput> second = secondInput()) {
        const StudyInput input = *second;
        if (input == first) {
            ShowMessage(tr("Вторая величина должна отличаться от первой."));
            return std::nullopt;
        }
        range = ReadRange({StudySecondFromField, StudySecondToField, StudySecondCountField, true},
                          input);
        if (const auto* refusal = std::get_if<QString>(&range)) {
            ShowMessage(*refusal);
            return std::nullopt;
        }
        axes.push_back(std::get<StudyAxis>(range));
    }
    const StudyAxesFault fault = CheckStudyAxes(axes);
    if (fault == StudyAxesFault::TooManyPoints) {
        ShowMessage(tr("Слишком много точек: не более %1 на карту.")
                        .arg(static_cast<qulonglong>(StudyPointLimit)));
        return std::nullopt;
    }
    if (fault == StudyAxesFault::SharedField) {
        ShowMessage(tr("Грунт задает EPS и Sigma: вторая величина должна быть другой."));
        return std::nullopt;
    }
    const bool ground = std::any_of(axes.begin(), axes.end(),
                                    [](const StudyAxis& axis) { return VariesGround(axis.input); });
    if (ground && Form1->IdealGNDCheckBox->isChecked()) {
        ShowMessage(
            tr("Грунты сравниваются над реальной землей: снимите отметку «Идеальная "
               "земля» в главном окне."));
        return std::nullopt;
    }
    const char separator = SystemDecimalSeparator();
    Study study{Form1->ReadTexts(),
                {FormatGeneral(SectorTheta0, separator), FormatGeneral(SectorTheta1, separator)},
                axes};
    if (const std::optional<MessageId> refusal = StudyBaseRefusal(study, separator)) {
        ShowMessage(*refusal);
        return std::nullopt;
    }
    return study;
}

// The chart of the last study goes: while the new one runs nothing is shown
// that the fields and the progress do not describe.
void TStudyForm::StudyBuildButtonClick() {
    if (Running()) return;
    const std::optional<Study> study = readStudy();
    if (!study) return;
    shown_.reset();
    rows_ = {};
    StudyCurveView->SetData({});
    StudyHeatMapView->SetData({});
    StudyBarsView->SetData({});
    StudyProgressBar->setMaximum(static_cast<int>(StudyPointCount(*study)));
    StudyProgressBar->setValue(0);
    showReadout([] { return tr("Идет расчет…"); });
    setRunning(true);
    showProgress();
    running_ = *study;
    runner_->Start(*study, SystemDecimalSeparator());
}

void TStudyForm::StudyCancelButtonClick() {
    runner_->Cancel();
}

// A cancelled study is shown and saved as far as it went: the points
// computed, the others as points not computed.
void TStudyForm::runFinished() {
    shown_ = running_;
    rows_ = runner_->TakeResult();
    setRunning(false);
    showProgress();
    ShowQuantity();
}

// The progress bar's text: the share done, or for a cancelled study how many
// of its points were computed.
void TStudyForm::showProgress() {
    if (!Running() && shown_ && rows_.cancelled) {
        const auto total = static_cast<qulonglong>(StudyPointCount(*shown_));
        StudyProgressBar->setMaximum(static_cast<int>(total));
        StudyProgressBar->setValue(static_cast<int>(rows_.rows.size()));
        StudyProgressBar->setFormat(tr("прервано: %1 из %2 точек")
                                        .arg(static_cast<qulonglong>(rows_.rows.size()))
                                        .arg(total));
    } else {
        StudyProgressBar->setFormat(QStringLiteral("%p%"));
    }
}

QString TStudyForm::quantityTitle(const StudyQuantity& quantity) const {
    if (!quantity.ofSector || !shown_) return QuantityCaption(quantity);
    return tr("КПД в секторе %1–%2 град., %")
        .arg(Text(shown_->sector.Theta0Field), Text(shown_->sector.Theta1Field));
}

QWidget* TStudyForm::shownChart() const {
    return StudyChartStack->currentWidget();
}

void TStudyForm::ShowQuantity() {
    if (!shown_) return;
    const std::optional<std::size_t> best = drawChart();
    showReadout([this, best] {
        const std::size_t total = StudyPointCount(*shown_);
        const auto computed = std::count_if(rows_.rows.begin(), rows_.rows.end(),
                                            [](const StudyRow& row) { return row.figures; });
        QString summary = tr("Точек: %1, без расчета: %2.")
                              .arg(static_cast<qulonglong>(total))
                              .arg(static_cast<qulonglong>(total - computed));
        if (best) summary += QStringLiteral(" ") + tr("Оптимум: %1.").arg(pointText(*best));
        return summary + QStringLiteral(" ") +
               tr("Щелчок по точке переносит ее в поля главного окна.");
    });
}

const StudyQuantity& TStudyForm::shownQuantity() const {
    return StudyQuantities()[static_cast<std::size_t>(StudyQuantityBox->currentIndex())];
}

// A study of two inputs shows a family of curves where it is chosen and the
// second input has few enough points; a map otherwise.
bool TStudyForm::showsFamily() const {
    if (shown_->axes.size() != 2) return false;
    const bool ground = std::any_of(shown_->axes.begin(), shown_->axes.end(),
                                    [](const StudyAxis& axis) { return VariesGround(axis.input); });
    return ground ||
           (StudyViewBox->currentIndex() == FamilyView && shown_->axes[1].count <= FamilyLineLimit);
}

// The chart of the shown study's chosen figure; its optimum, where it has one.
std::optional<std::size_t> TStudyForm::drawChart() {
    const StudyQuantity& quantity = shownQuantity();
    if (shown_->axes.size() == 1 && VariesGround(shown_->axes[0].input)) {
        BarData bars = StudyBarData(*shown_, rows_, quantity, quantityTitle(quantity));
        const std::optional<std::size_t> best = bars.best;
        StudyBarsView->SetData(std::move(bars));
        StudyChartStack->setCurrentWidget(StudyBarsView);
        return best;
    }
    if (shown_->axes.size() == 1 || showsFamily()) {
        CurveData curve = StudyCurveData(*shown_, rows_, quantity, quantityTitle(quantity));
        const std::optional<std::size_t> best = curve.best;
        StudyCurveView->SetData(std::move(curve));
        StudyChartStack->setCurrentWidget(StudyCurveView);
        return best;
    }
    HeatMapData map = StudyHeatMapData(*shown_, rows_, quantity, quantityTitle(quantity));
    const std::optional<std::size_t> best = map.best;
    StudyHeatMapView->SetData(std::move(map));
    StudyChartStack->setCurrentWidget(StudyHeatMapView);
    return best;
}

// The varied inputs' captions and values, then the quantity's ("Length, L =
// 0,5; ...: Gain, dBi = 1,032" in the windows' language), or the point's
// message where it has no figures.
StudyRow TStudyForm::rowAt(std::size_t index) const {
    return index < rows_.rows.size() ? rows_.rows[index] : NotComputedRow(*shown_, index);
}

bool TStudyForm::hasPoint(int index) const {
    return shown_ && index >= 0 && static_cast<std::size_t>(index) < StudyPointCount(*shown_);
}

QString TStudyForm::pointText(std::size_t index) const {
    const char separator = SystemDecimalSeparator();
    const StudyRow row = rowAt(index);
    QStringList inputs;
    for (std::size_t a = 0; a < shown_->axes.size(); ++a) {
        inputs << StudyInputCaption(shown_->axes[a].input) + QStringLiteral(" = ") +
                      StudyValueShown(shown_->axes[a], row.values[a]);
    }
    QString text = inputs.join(QStringLiteral("; ")) + QStringLiteral(": ");
    if (!row.figures) return text + MessageShown(*row.message);
    const StudyQuantity& quantity = shownQuantity();
    return text + quantityTitle(quantity) + QStringLiteral(" = ") +
           Text(FormatFixed(quantity.value(*row.figures), 12, quantity.decimals, separator));
}

void TStudyForm::pointHovered(int index) {
    if (!hasPoint(index)) {
        QToolTip::hideText();
        return;
    }
    showReadout([this, index] { return pointText(static_cast<std::size_t>(index)); });
    QToolTip::showText(QCursor::pos(), StudyReadoutLabel->text(), shownChart());
}

// The point's texts, the same a user would type, go into the main window's
// fields; the ideal-ground box first, since ticking it writes the angle.
void TStudyForm::pointClicked(int index) {
    if (!hasPoint(index) || Form1 == nullptr) return;
    const MainWindowTexts texts =
        StudyPointTexts(*shown_, static_cast<std::size_t>(index), SystemDecimalSeparator());
    if (Form1->IdealGNDCheckBox->isChecked() != texts.IdealGNDCheckBox)
        Form1->IdealGNDCheckBox->setChecked(texts.IdealGNDCheckBox);
    for (StudyInput input : AllStudyInputs()) {
        // The ground's fields are EPS's and Sigma's.
        if (VariesGround(input)) continue;
        const InputField& field = StudyInputField(input);
        Form1->findChild<QLineEdit*>(QString::fromLatin1(field.objectName))
            ->setText(Text(texts.*field.text));
    }
    showReadout([this, index] {
        return tr("В главное окно перенесена точка %1")
            .arg(pointText(static_cast<std::size_t>(index)));
    });
}

void TStudyForm::closeEvent(QCloseEvent* event) {
    runner_->Cancel();
    KeepPlace(this, KeptPlaceKey);
    event->accept();
}

void ShowStudyForm() {
    const bool first = StudyForm == nullptr;
    TStudyForm& form = Program::Running().StudyWindow();
    if (first && Form1 != nullptr) {
        PlaceAsKeptOrBesideMainWindow(&form, KeptPlaceKey);
        MakeTransientForMainWindow(&form);
    }
    // Showing and raising leave a minimised window minimised.
    form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
    form.show();
    form.raise();
    form.activateWindow();
}

}  // namespace quandrel
