#include "ui/Unit1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "commands/converter.h"
#include "commands/program_state.h"
#include "platform/decimal_separator.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/busy_cursor.h"
#include "ui/double_click.h"
#include "ui/geometry.h"
#include "ui/message.h"
#include "ui/plot_image.h"
#include "ui/study_window.h"

namespace quandrel {

TForm1* Form1 = nullptr;

namespace {

// The layout is drawn at 120 pixels per inch.
constexpr int DesignDpi = 120;
constexpr int ClientWidth = 721;
constexpr int ClientHeight = 295;
constexpr int FontPixelHeight = 14;

// Each input edit, the text the commands read it into and its name.
struct EditBinding {
    QLineEdit* TForm1::*control;
    std::string MainWindowTexts::*text;
    const char* name;
};

constexpr EditBinding Edits[] = {
    {&TForm1::LField, &MainWindowTexts::LField, "LField"},
    {&TForm1::DField, &MainWindowTexts::DField, "DField"},
    {&TForm1::ThetaField, &MainWindowTexts::ThetaField, "ThetaField"},
    {&TForm1::Step0Field, &MainWindowTexts::Step0Field, "Step0Field"},
    {&TForm1::AccuracyField, &MainWindowTexts::AccuracyField, "AccuracyField"},
    {&TForm1::FreqField, &MainWindowTexts::FreqField, "FreqField"},
    {&TForm1::EPSField, &MainWindowTexts::EPSField, "EPSField"},
    {&TForm1::SigmaField, &MainWindowTexts::SigmaField, "SigmaField"},
};

struct LabelCaption {
    QLabel* TForm1::*control;
    const char* name;
    const char* caption;
};

constexpr LabelCaption Labels[] = {
    {&TForm1::Label1, "Label1", "Длина вибратора, L"},
    {&TForm1::Label2, "Label2", "Высота над землей, L"},
    {&TForm1::Label5, "Label5", "Угол возвышения, град."},
    {&TForm1::Label7, "Label7", "Начальный шаг"},
    {&TForm1::Label8, "Label8", "Точность"},
    {&TForm1::Label3, "Label3", "Sigma:"},
    {&TForm1::Label4, "Label4", "EPS:"},
    {&TForm1::Label6, "Label6", "Частота:"},
};

template <class Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Widens or heightens a captioned control to what its caption needs, never
// shrinks it below its place in the layout.
void GrowToFitCaption(QWidget* control) {
    const QSize needed = control->sizeHint();
    control->resize(std::max(control->width(), needed.width()),
                    std::max(control->height(), needed.height()));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    setUpWindow();
    createControls();
    placeControls();
    orderTabs();
    connectHandlers();
    centreOnDesktop();
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::setUpWindow() {
    setObjectName(QStringLiteral("Form1"));
    // A fixed single border with a system menu and a minimise box, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Quandrel (ver 1.2)."));
    setFixedSize(Scaled(ClientWidth, DesignDpi, this), Scaled(ClientHeight, DesignDpi, this));
    setFont(DesignFont(FontPixelHeight, DesignDpi, this));
    // The background is the button face, like the plot's surroundings.
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
}

void TForm1::createControls() {
    const MainWindowTexts initialTexts;
    for (const EditBinding& edit : Edits) {
        this->*edit.control =
            Named(new QLineEdit(QString::fromStdString(initialTexts.*edit.text), this), edit.name);
    }
    for (const LabelCaption& label : Labels) {
        auto* control = Named(new QLabel(QString::fromUtf8(label.caption), this), label.name);
        control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        this->*label.control = control;
    }
    Button1 = Named(new QPushButton(QStringLiteral("Вычислить"), this), "Button1");
    Button2 = Named(new QPushButton(QStringLiteral("Максимум усиления"), this), "Button2");
    IdealGNDCheckBox =
        Named(new QCheckBox(QStringLiteral("Идеальная земля"), this), "IdealGNDCheckBox");

    ResField = Named(new QPlainTextEdit(this), "ResField");
    ResField->setReadOnly(true);
    ResField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ResField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    GainPlotImage = Named(new PlotImage(this), "GainPlotImage");
    GainPlotImage->setContextMenuPolicy(Qt::CustomContextMenu);
    MainPopupMenu = Named(new QMenu(this), "MainPopupMenu");
    EfficiencyWindowCallMenuItem =
        Named(MainPopupMenu->addAction(QStringLiteral("Расчет эффективности (КПД)")),
              "EfficiencyWindowCallMenuItem");
    EfficiencyWindowCallMenuItem->setEnabled(false);
    // Studies need no calculation first: they read the fields themselves.
    StudyWindowCallMenuItem =
        Named(MainPopupMenu->addAction(QStringLiteral("Исследование зависимостей…")),
              "StudyWindowCallMenuItem");
    ResField->setContextMenuPolicy(Qt::CustomContextMenu);
}

void TForm1::placeControls() {
    struct Placement {
        QWidget* control;
        int left, top, width, height;
    };
    const Placement placements[] = {
        {LField, 10, 30, 129, 24},           {Label1, 10, 10, 133, 16},
        {DField, 158, 30, 168, 24},          {Label2, 158, 10, 147, 16},
        {ThetaField, 158, 79, 168, 24},      {Label5, 158, 59, 164, 16},
        {Button1, 10, 158, 316, 30},         {Button2, 10, 256, 316, 31},
        {Step0Field, 10, 217, 149, 24},      {Label7, 10, 197, 107, 16},
        {AccuracyField, 167, 217, 159, 24},  {Label8, 167, 197, 65, 16},
        {GainPlotImage, 345, 10, 369, 184},  {ResField, 345, 207, 365, 80},
        {FreqField, 69, 118, 50, 24},        {EPSField, 167, 118, 51, 24},
        {SigmaField, 276, 118, 50, 24},      {Label3, 226, 123, 42, 16},
        {Label4, 128, 123, 30, 16},          {Label6, 10, 123, 62, 16},
        {IdealGNDCheckBox, 10, 79, 139, 21},
    };
    for (const Placement& placement : placements) {
        PlaceControl(placement.control, placement.left, placement.top, placement.width,
                     placement.height, DesignDpi);
    }
    // Captions size their controls, so that a typeface wider than the one
    // the layout was drawn with never cuts one short.
    for (const LabelCaption& label : Labels) GrowToFitCaption(this->*label.control);
    GrowToFitCaption(IdealGNDCheckBox);
}

void TForm1::orderTabs() {
    QWidget* const tabOrder[] = {LField,     DField,        ThetaField, IdealGNDCheckBox,
                                 FreqField,  EPSField,      SigmaField, Button1,
                                 Step0Field, AccuracyField, Button2,    ResField};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
}

void TForm1::connectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(IdealGNDCheckBox, &QCheckBox::toggled, this, &TForm1::IdealGNDCheckBoxClick);
    connect(DField, &QLineEdit::textChanged, this, &TForm1::DFieldChange);
    OnDoubleClick(LField, this, [this] { LFieldDblClick(); });
    OnDoubleClick(DField, this, [this] { DFieldDblClick(); });
    OnDoubleClick(ResField, this, [this] { ResFieldDblClick(); });
    connect(GainPlotImage, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { MainPopupMenu->popup(GainPlotImage->mapToGlobal(at)); });
    connect(EfficiencyWindowCallMenuItem, &QAction::triggered, this, &TForm1::ResFieldDblClick);
    connect(StudyWindowCallMenuItem, &QAction::triggered, this,
            &TForm1::StudyWindowCallMenuItemClick);
    // The memo's own menu (copy, select all) with the study window added.
    connect(ResField, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = ResField->createStandardContextMenu();
        menu->setObjectName(QStringLiteral("ResFieldPopupMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(StudyWindowCallMenuItem);
        menu->popup(ResField->mapToGlobal(at));
    });
}

void TForm1::centreOnDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect desktop = screen->availableGeometry();
    move(desktop.x() + (desktop.width() - width()) / 2,
         desktop.y() + (desktop.height() - height()) / 2);
}

MainWindowTexts TForm1::ReadTexts() const {
    MainWindowTexts texts;
    for (const EditBinding& edit : Edits)
        texts.*edit.text = (this->*edit.control)->text().toStdString();
    texts.IdealGNDCheckBox = IdealGNDCheckBox->isChecked();
    return texts;
}

void TForm1::ApplyResult(const CommandResult& result) {
    if (result.lengthText) LField->setText(QString::fromStdString(*result.lengthText));
    GainPlotImage->DrawPattern(result.pattern);
    ResField->clear();
    for (const std::string& line : result.lines)
        ResField->appendPlainText(QString::fromStdString(line));
}

void TForm1::applyMainWindowOutcome(const CommandOutcome& outcome) {
    if (outcome.message) {
        ShowMessage(QString::fromStdString(*outcome.message));
        return;
    }
    if (outcome.result) {
        ApplyResult(*outcome.result);
        EfficiencyWindowCallMenuItem->setEnabled(true);
    }
}

void TForm1::Button1Click() {
    applyMainWindowOutcome(GainCalculation(ReadTexts(), SystemDecimalSeparator()));
}

void TForm1::Button2Click() {
    applyMainWindowOutcome(WithHourglass(
        Button2, [this] { return MaximumGainSearch(ReadTexts(), SystemDecimalSeparator()); }));
}

void TForm1::FormCreate() {
    ResetProgramState();
    GainPlotImage->DrawGrid();
}

void TForm1::IdealGNDCheckBoxClick() {
    const bool ideal = IdealGNDCheckBox->isChecked();
    // Over ideal ground the soil's values do not matter; the commands still
    // read and check them.
    for (QLineEdit* groundField : {FreqField, EPSField, SigmaField})
        groundField->setEnabled(!ideal);
    if (ideal) ThetaField->setText(QStringLiteral("0"));
}

// The converter opens only when the field and the frequency passed their checks.
void TForm1::openConverterUnless(const std::optional<std::string>& message) {
    if (message) {
        ShowMessage(QString::fromStdString(*message));
        return;
    }
    ShowLambdaForm();
}

void TForm1::LFieldDblClick() {
    openConverterUnless(PrepareConverterForLength(
        LField->text().toStdString(), FreqField->text().toStdString(), SystemDecimalSeparator()));
}

void TForm1::DFieldDblClick() {
    openConverterUnless(PrepareConverterForHeight(
        DField->text().toStdString(), FreqField->text().toStdString(), SystemDecimalSeparator()));
}

void TForm1::ResFieldDblClick() {
    if (CalcDone) ShowEfficiencyForm();
}

void TForm1::DFieldChange() {
    RaiseIntegrationStepsForHeight(DField->text().toStdString(), SystemDecimalSeparator());
}

void TForm1::StudyWindowCallMenuItemClick() {
    ShowStudyForm();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever secondary window exists.
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

}  // namespace quandrel
