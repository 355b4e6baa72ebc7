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
#include "ui/controls.h"
#include "ui/message.h"
#include "ui/program.h"
#include "ui/secondary_window.h"
#include "ui/text_room.h"
#include "ui/windows_language.h"

namespace quandrel {

TKPDCalcForm* KPDCalcForm = nullptr;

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
    KPDCalcForm = this;
    setObjectName(QStringLiteral("KPDCalcForm"));
    SetUpDialogFrame(this, Design);
    createControls();
    retranslate();
    placeControls();
    connectHandlers();
}

TKPDCalcForm::~TKPDCalcForm() {
    if (KPDCalcForm == this) KPDCalcForm = nullptr;
}

void TKPDCalcForm::createControls() {
    StaticText1 = NewCaption(this, "StaticText1");
    StaticText2 = NewCaption(this, "StaticText2");
    Label1 = NewCaption(this, "Label1");
    Theta0Field = NewNumberField(this, "Theta0Field", QStringLiteral("0"));
    Label2 = NewCaption(this, "Label2");
    Theta1Field = NewNumberField(this, "Theta1Field", QStringLiteral("20"));
    Label3 = NewCaption(this, "Label3");
    KPDCalcButton = NewButton(this, "KPDCalcButton");
    GroupBox1 = Named(new QGroupBox(this), "GroupBox1");
    StaticText3 = NewCaption(GroupBox1, "StaticText3");
    StaticText4 = NewCaption(GroupBox1, "StaticText4");
    MaxSectorRadiadionButton = NewButton(GroupBox1, "MaxSectorRadiadionButton");

    DrawFrameThroughTitle(GroupBox1);

    setTabOrder(Theta0Field, Theta1Field);
    setTabOrder(Theta1Field, KPDCalcButton);
    setTabOrder(KPDCalcButton, MaxSectorRadiadionButton);
}

// Every text of the window in the windows' language; the fields keep theirs.
void TKPDCalcForm::retranslate() {
    setWindowTitle(tr("Расчет эффективности."));
    StaticText1->setText(tr("Расчет эффективности (КПД) вертикала по "));
    StaticText2->setText(tr("мощности излучения в секторе углов возвышения"));
    Label1->setText(tr("от"));
    Theta0Field->setToolTip(tr("Начальный угол сектора в градусах: от 0 и меньше 90"));
    Label2->setText(tr("до"));
    Theta1Field->setToolTip(
        tr("Конечный угол сектора в градусах: больше начального, не больше 90"));
    Label3->setText(tr("град."));
    KPDCalcButton->setText(tr("OK (Рассчитать)"));
    GroupBox1->setTitle(tr("Оптимальная длина"));
    StaticText3->setText(tr("Поиск длины вертикала по максимуму"));
    StaticText4->setText(tr("мощности в указанном секторе углов."));
    MaxSectorRadiadionButton->setText(tr("OK (начать поиск)"));
}

// The layout anew from the design, with the room the captions now need.
void TKPDCalcForm::placeControls() {
    SizeToDesign(this, Design);
    quandrel::PlaceControls({{StaticText1, {8, 8, 229, 17}},
                             {StaticText2, {8, 32, 262, 17}},
                             {Label1, {40, 68, 11, 13}},
                             {Theta0Field, {64, 64, 65, 21}},
                             {Label2, {144, 68, 12, 13}},
                             {Theta1Field, {168, 64, 65, 21}},
                             {Label3, {240, 68, 26, 13}},
                             {KPDCalcButton, {8, 96, 273, 25}},
                             {GroupBox1, {8, 128, 273, 89}},
                             // In the group box, at its own coordinates.
                             {StaticText3, {16, 16, 203, 17}},
                             {StaticText4, {16, 32, 201, 17}},
                             {MaxSectorRadiadionButton, {8, 56, 257, 25}}},
                            Design.designDpi);
    MakeRoomForCaptions(this);
}

void TKPDCalcForm::connectHandlers() {
    connect(KPDCalcButton, &QPushButton::clicked, this, &TKPDCalcForm::KPDCalcButtonClick);
    connect(MaxSectorRadiadionButton, &QPushButton::clicked, this,
            &TKPDCalcForm::MaxSectorRadiadionButtonClick);
    ConfirmsWith(Theta0Field, KPDCalcButton);
    ConfirmsWith(Theta1Field, KPDCalcButton);
    OnLanguageChange(this, [this] {
        retranslate();
        placeControls();
    });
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
// after a search that left the lengths, or a floating-point fault); it closes after
// a result and where a main-window field must change first.
bool ClosesAfter(MessageCause cause) {
    switch (cause) {
        case MessageCause::InputRule:
        case MessageCause::SearchPassLimit:
            return true;
        case MessageCause::SectorRule:
        case MessageCause::SearchOutOfRange:
        case MessageCause::Fault:
            return false;
    }
    return false;
}

}  // namespace

// The commands have already stored the sector; a message is shown before the
// window closes behind it.
void TKPDCalcForm::applyOutcome(const CommandOutcome& outcome) {
    if (const CommandMessage* message = std::get_if<CommandMessage>(&outcome)) {
        ShowMessage(message->id);
        if (ClosesAfter(message->cause)) close();
        return;
    }
    Form1->ApplyResult(std::get<CommandResult>(outcome));
    close();
}

void TKPDCalcForm::KPDCalcButtonClick() {
    applyOutcome(SectorEfficiencyCalculation(Form1->ReadTexts(), ReadSector(*this),
                                             SystemDecimalSeparator(), PatternDetail::TableOnly));
}

void TKPDCalcForm::MaxSectorRadiadionButtonClick() {
    applyOutcome(WithHourglass(MaxSectorRadiadionButton, [this] {
        return SectorOptimumSearch(Form1->ReadTexts(), ReadSector(*this), SystemDecimalSeparator(),
                                   PatternDetail::TableOnly);
    }));
}

void ShowEfficiencyForm() {
    TKPDCalcForm& form = Program::Running().NewEfficiencyWindow();
    const char separator = SystemDecimalSeparator();
    form.Theta0Field->setText(QString::fromStdString(FormatGeneral(SectorTheta0, separator)));
    form.Theta1Field->setText(QString::fromStdString(FormatGeneral(SectorTheta1, separator)));
    PresentOverMainWindow(&form, form.Theta0Field);
}

}  // namespace quandrel
