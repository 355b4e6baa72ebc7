#include "ui/Unit3.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/controls.h"
#include "ui/message.h"
#include "ui/program.h"
#include "ui/secondary_window.h"
#include "ui/text_room.h"
#include "ui/windows_language.h"

namespace quandrel {

TLabmdaFreqLengthForm* LabmdaFreqLengthForm = nullptr;

namespace {

constexpr DialogDesign Design{363, 108, 14, 120};

std::string TextOf(const QLineEdit* field) {
    return field->text().toStdString();
}

void SetText(QLineEdit* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
}

ConverterTexts TextsOf(const TLabmdaFreqLengthForm& form) {
    return {TextOf(form.Freq1Field), TextOf(form.LengthField), TextOf(form.LambdaField)};
}

}  // namespace

TLabmdaFreqLengthForm::TLabmdaFreqLengthForm() {
    LabmdaFreqLengthForm = this;
    setObjectName(QStringLiteral("LabmdaFreqLengthForm"));
    SetUpDialogFrame(this, Design);
    createControls();
    retranslate();
    placeControls();
    connectHandlers();
}

TLabmdaFreqLengthForm::~TLabmdaFreqLengthForm() {
    if (LabmdaFreqLengthForm == this) LabmdaFreqLengthForm = nullptr;
}

void TLabmdaFreqLengthForm::createControls() {
    Freq1Field = NewNumberField(this, "Freq1Field", QString());
    Label1 = NewCaption(this, "Label1");
    LambdaField = NewNumberField(this, "LambdaField", QString());
    LambdaField->setReadOnly(true);
    LengthField = NewNumberField(this, "LengthField", QString());
    Label2 = NewCaption(this, "Label2");
    Label3 = NewCaption(this, "Label3");
    OKLengthButton = NewButton(this, "OKLengthButton");

    setTabOrder(OKLengthButton, Freq1Field);
    setTabOrder(Freq1Field, LengthField);
    setTabOrder(LengthField, LambdaField);
}

// Every text of the window in the windows' language; the fields keep theirs.
void TLabmdaFreqLengthForm::retranslate() {
    setWindowTitle(tr("Пересчет метров в Lambda"));
    Freq1Field->setToolTip(tr("Частота в МГц, больше 0"));
    Label1->setText(tr("Частота:"));
    LambdaField->setToolTip(tr("Та же длина в длинах волн (L); считается сама"));
    LengthField->setToolTip(tr("Длина в метрах, не меньше 0"));
    Label2->setText(tr("Длина в L:"));
    Label3->setText(tr("Длина в метрах:"));
    OKLengthButton->setText(tr("OK"));
}

// The layout anew from the design, with the room the captions now need.
void TLabmdaFreqLengthForm::placeControls() {
    SizeToDesign(this, Design);
    quandrel::PlaceControls({{Freq1Field, {10, 30, 70, 24}},
                             {Label1, {10, 10, 62, 16}},
                             {LambdaField, {236, 30, 120, 24}},
                             {LengthField, {98, 30, 120, 24}},
                             {Label2, {236, 10, 67, 16}},
                             {Label3, {98, 10, 110, 16}},
                             {OKLengthButton, {98, 69, 159, 31}}},
                            Design.designDpi);
    MakeRoomForCaptions(this);
    // A frequency of seven characters, such as 14.0745 or 144.800, shows whole.
    MakeRoomForText(Freq1Field, QStringLiteral("14.0745"));
}

void TLabmdaFreqLengthForm::connectHandlers() {
    connect(Freq1Field, &QLineEdit::textChanged, this, &TLabmdaFreqLengthForm::Freq1FieldChange);
    connect(LengthField, &QLineEdit::textChanged, this, &TLabmdaFreqLengthForm::LengthFieldChange);
    connect(OKLengthButton, &QPushButton::clicked, this,
            &TLabmdaFreqLengthForm::OKLengthButtonClick);
    ConfirmsWith(Freq1Field, OKLengthButton);
    ConfirmsWith(LengthField, OKLengthButton);
    OnLanguageChange(this, [this] {
        retranslate();
        placeControls();
    });
}

void TLabmdaFreqLengthForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// Setting LengthField runs LengthFieldChange within this handler, which
// takes the wavelengths behind the metres it wrote.
void TLabmdaFreqLengthForm::Freq1FieldChange() {
    applyEdit(FrequencyEdited(TextsOf(*this), shown_, SystemDecimalSeparator()));
}

void TLabmdaFreqLengthForm::LengthFieldChange() {
    applyEdit(
        LengthEdited(TextOf(Freq1Field), TextOf(LengthField), shown_, SystemDecimalSeparator()));
}

void TLabmdaFreqLengthForm::applyEdit(const ConverterEdit& edit) {
    if (edit.LengthField) SetText(LengthField, *edit.LengthField);
    if (edit.LambdaField) SetText(LambdaField, *edit.LambdaField);
}

// Writing DField runs the main window's DFieldChange, as typing the height would.
void TLabmdaFreqLengthForm::OKLengthButtonClick() {
    const ConverterWriteBack writeBack =
        ConverterOk(TextsOf(*this), shown_, SystemDecimalSeparator());
    if (writeBack.message) {
        ShowMessage(*writeBack.message);
        return;
    }
    if (writeBack.FreqField) SetText(Form1->FreqField, *writeBack.FreqField);
    if (writeBack.DField) SetText(Form1->DField, *writeBack.DField);
    if (writeBack.LField) SetText(Form1->LField, *writeBack.LField);
    close();
}

void TLabmdaFreqLengthForm::FormClose() {
    ReleaseMainWindow();
}

// The change handlers are connected before the texts are set: filling
// Freq1Field runs Freq1FieldChange, which does nothing while the other fields
// are empty, and filling LengthField runs LengthFieldChange. Metres beyond the
// double range leave LengthField empty; the open converter then says so.
void ShowLambdaForm() {
    TLabmdaFreqLengthForm& form = Program::Running().NewConverter();
    const ConverterOpening opening = OpenConverter(SystemDecimalSeparator());
    form.shown_ = opening.shown;
    SetText(form.Freq1Field, opening.Freq1Field);
    SetText(form.LambdaField, opening.LambdaField);
    SetText(form.LengthField, opening.LengthField);
    PresentOverMainWindow(&form, form.OKLengthButton);
    if (opening.message) ShowMessage(*opening.message);
}

}  // namespace quandrel
