#include "ui/Unit4.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "commands/commands.h"
#include "commands/program_state.h"
#include "platform/decimal_separator.h"
#include "platform/number_text.h"
#include "ui/Unit1.h"
#include "ui/busy_cursor.h"
#include "ui/message.h"
#include "ui/secondary_window.h"

namespace quandrel {

std::unique_ptr<TKPDCalcForm> KPDCalcForm;

namespace {

constexpr DialogDesign Design{289, 221, 11, 96};

SectorTexts ReadSector(const TKPDCalcForm& form) {
    return SectorTexts{form.Theta0Field->text().toStdString(),
                       form.Theta1Field->text().toStdString()};
}

// The group's frame line runs through the middle of its title, so its children,
// placed from the group's top edge, sit inside the frame whatever the widget
// style would do with the title. Given once the children exist: a style sheet
// set before them hands them the application's font instead of the window's.
void DrawFrameThroughTitle(QGroupBox* group) {
    const int halfTitle = group->fontMetrics().height() / 2;
    group->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: 1px solid palette(mid); "
                                        "margin-top: %2px; padding: 0px; }"
                                        "QGroupBox#%1::title { subcontrol-origin: margin; "
                                        "left: 6px; padding: 0px 2px; }")
                             .arg(group->objectName())
                             .arg(halfTitle));
}

}  // namespace

TKPDCalcForm::TKPDCalcForm() {
    setObjectName(QStringLiteral("KPDCalcForm"));
    SetUpDialogFrame(this, QStringLiteral("Расчет эффективности."), Design);
    CreateControls();
    ConnectHandlers();
}

void TKPDCalcForm::CreateControls() {
    const int dpi = Design.designDpi;
    StaticText1 =
        NewLabel(this, "StaticText1", QStringLiteral("Расчет эффективности (КПД) вертикала по "),
                 {8, 8, 229, 17}, dpi);
    StaticText2 = NewLabel(this, "StaticText2",
                           QStringLiteral("мощности излучения в секторе углов возвышения"),
                           {8, 32, 262, 17}, dpi);
    Label1 = NewLabel(this, "Label1", QStringLiteral("от"), {40, 68, 11, 13}, dpi);
    Theta0Field =
        NewControl<QLineEdit>(this, "Theta0Field", QStringLiteral("0"), {64, 64, 65, 21}, dpi);
    Label2 = NewLabel(this, "Label2", QStringLiteral("до"), {144, 68, 12, 13}, dpi);
    Theta1Field =
        NewControl<QLineEdit>(this, "Theta1Field", QStringLiteral("20"), {168, 64, 65, 21}, dpi);
    Label3 = NewLabel(this, "Label3", QStringLiteral("град."), {240, 68, 26, 13}, dpi);
    KPDCalcButton = NewControl<QPushButton>(
        this, "KPDCalcButton", QStringLiteral("OK (Рассчитать)"), {8, 96, 273, 25}, dpi);
    GroupBox1 = NewControl<QGroupBox>(this, "GroupBox1", QStringLiteral("Оптимальная длина"),
                                      {8, 128, 273, 89}, dpi);
    StaticText3 =
        NewLabel(GroupBox1, "StaticText3", QStringLiteral("Поиск длины вертикала по максимуму"),
                 {16, 16, 203, 17}, dpi);
    StaticText4 =
        NewLabel(GroupBox1, "StaticText4", QStringLiteral("мощности в указанном секторе углов."),
                 {16, 32, 201, 17}, dpi);
    MaxSectorRadiadionButton =
        NewControl<QPushButton>(GroupBox1, "MaxSectorRadiadionButton",
                                QStringLiteral("OK (начать поиск)"), {8, 56, 257, 25}, dpi);

    DrawFrameThroughTitle(GroupBox1);

    setTabOrder(Theta0Field, Theta1Field);
    setTabOrder(Theta1Field, KPDCalcButton);
    setTabOrder(KPDCalcButton, MaxSectorRadiadionButton);
}

void TKPDCalcForm::ConnectHandlers() {
    connect(KPDCalcButton, &QPushButton::clicked, this, &TKPDCalcForm::KPDCalcButtonClick);
    connect(MaxSectorRadiadionButton, &QPushButton::clicked, this,
            &TKPDCalcForm::MaxSectorRadiadionButtonClick);
}

void TKPDCalcForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TKPDCalcForm::FormClose() {
    ReleaseMainWindow();
}

namespace {

// The window stays open where the user can correct the sector at once (and
// after a search that ran into 0, or a floating-point fault); it closes after
// a result and where a main-window field must change first.
bool ClosesAfter(MessageCause cause) {
    switch (cause) {
        case MessageCause::InputRule:
        case MessageCause::SearchPassLimit:
            return true;
        case MessageCause::SectorRule:
        case MessageCause::SearchReachedZero:
        case MessageCause::Fault:
            return false;
    }
    return false;
}

}  // namespace

// The commands have already stored the sector; a message is shown before the
// window closes behind it.
void TKPDCalcForm::ApplyOutcome(const CommandOutcome& outcome) {
    if (const CommandMessage* message = std::get_if<CommandMessage>(&outcome)) {
        ShowMessage(QString::fromStdString(message->text));
        if (ClosesAfter(message->cause)) close();
        return;
    }
    Form1->ApplyResult(std::get<CommandResult>(outcome));
    close();
}

void TKPDCalcForm::KPDCalcButtonClick() {
    ApplyOutcome(SectorEfficiencyCalculation(Form1->ReadTexts(), ReadSector(*this),
                                             SystemDecimalSeparator()));
}

void TKPDCalcForm::MaxSectorRadiadionButtonClick() {
    ApplyOutcome(WithHourglass(MaxSectorRadiadionButton, [this] {
        return SectorOptimumSearch(Form1->ReadTexts(), ReadSector(*this), SystemDecimalSeparator());
    }));
}

void ShowEfficiencyForm() {
    KPDCalcForm.reset();
    KPDCalcForm = std::make_unique<TKPDCalcForm>();
    const char separator = SystemDecimalSeparator();
    KPDCalcForm->Theta0Field->setText(
        QString::fromStdString(FormatGeneral(SectorTheta0, separator)));
    KPDCalcForm->Theta1Field->setText(
        QString::fromStdString(FormatGeneral(SectorTheta1, separator)));
    PresentOverMainWindow(KPDCalcForm.get(), KPDCalcForm->Theta0Field);
}

}  // namespace quandrel
