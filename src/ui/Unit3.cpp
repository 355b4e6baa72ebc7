#include "ui/Unit3.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "commands/converter.h"
#include "platform/decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/message.h"
#include "ui/secondary_window.h"

namespace quandrel {

std::unique_ptr<TLabmdaFreqLengthForm> LabmdaFreqLengthForm;

namespace {

constexpr DialogDesign Design{363, 108, 14, 120};

std::string TextOf(const QLineEdit* field) {
    return field->text().toStdString();
}

void SetText(QLineEdit* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
}

// A recomputation either reports the texts as wrong or rewrites one field.
void ApplyEdit(const ConverterEdit& edit, QLineEdit* written) {
    if (edit.message) {
        ShowMessage(QString::fromStdString(*edit.message));
    } else if (edit.newText) {
        SetText(written, *edit.newText);
    }
}

}  // namespace

TLabmdaFreqLengthForm::TLabmdaFreqLengthForm() {
    setObjectName(QStringLiteral("LabmdaFreqLengthForm"));
    SetUpDialogFrame(this, QStringLiteral("Пересчет метров в Lambda"), Design);
    CreateControls();
    ConnectHandlers();
}

void TLabmdaFreqLengthForm::CreateControls() {
    const int dpi = Design.designDpi;
    Freq1Field = NewControl<QLineEdit>(this, "Freq1Field", QString(), {10, 30, 70, 24}, dpi);
    Label1 = NewLabel(this, "Label1", QStringLiteral("Частота:"), {10, 10, 62, 16}, dpi);
    LambdaField = NewControl<QLineEdit>(this, "LambdaField", QString(), {236, 30, 120, 24}, dpi);
    LambdaField->setReadOnly(true);
    LengthField = NewControl<QLineEdit>(this, "LengthField", QString(), {98, 30, 120, 24}, dpi);
    Label2 = NewLabel(this, "Label2", QStringLiteral("Длина в L:"), {236, 10, 67, 16}, dpi);
    Label3 = NewLabel(this, "Label3", QStringLiteral("Длина в метрах:"), {98, 10, 110, 16}, dpi);
    OKLengthButton = NewControl<QPushButton>(this, "OKLengthButton", QStringLiteral("OK"),
                                             {98, 69, 159, 31}, dpi);

    setTabOrder(OKLengthButton, Freq1Field);
    setTabOrder(Freq1Field, LengthField);
    setTabOrder(LengthField, LambdaField);
}

void TLabmdaFreqLengthForm::ConnectHandlers() {
    connect(Freq1Field, &QLineEdit::textChanged, this, &TLabmdaFreqLengthForm::Freq1FieldChange);
    connect(LengthField, &QLineEdit::textChanged, this, &TLabmdaFreqLengthForm::LengthFieldChange);
    connect(OKLengthButton, &QPushButton::clicked, this,
            &TLabmdaFreqLengthForm::OKLengthButtonClick);
}

void TLabmdaFreqLengthForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// Setting LengthField runs LengthFieldChange within this handler, which
// derives the wavelengths again from the metres as shown.
void TLabmdaFreqLengthForm::Freq1FieldChange() {
    ApplyEdit(FrequencyEdited(TextOf(Freq1Field), TextOf(LambdaField), SystemDecimalSeparator()),
              LengthField);
}

void TLabmdaFreqLengthForm::LengthFieldChange() {
    ApplyEdit(LengthEdited(TextOf(Freq1Field), TextOf(LengthField), SystemDecimalSeparator()),
              LambdaField);
}

// Writing DField runs the main window's DFieldChange, as typing the height would.
void TLabmdaFreqLengthForm::OKLengthButtonClick() {
    const ConverterWriteBack writeBack = ConverterOk(SystemDecimalSeparator());
    SetText(Form1->FreqField, writeBack.FreqField);
    if (writeBack.DField) SetText(Form1->DField, *writeBack.DField);
    if (writeBack.LField) SetText(Form1->LField, *writeBack.LField);
    close();
}

void TLabmdaFreqLengthForm::FormClose() {
    ReleaseMainWindow();
}

// The change handlers are connected before the texts are set: filling
// Freq1Field runs Freq1FieldChange, which stops at its guard while LambdaField
// is empty, and filling LengthField runs LengthFieldChange. Metres beyond the
// double range leave LengthField empty; the open converter then says so.
void ShowLambdaForm() {
    LabmdaFreqLengthForm.reset();
    LabmdaFreqLengthForm = std::make_unique<TLabmdaFreqLengthForm>();
    TLabmdaFreqLengthForm& form = *LabmdaFreqLengthForm;
    const ConverterOpening opening = OpenConverter(SystemDecimalSeparator());
    SetText(form.Freq1Field, opening.Freq1Field);
    SetText(form.LambdaField, opening.LambdaField);
    SetText(form.LengthField, opening.LengthField);
    PresentOverMainWindow(&form, form.OKLengthButton);
    if (opening.message) ShowMessage(QString::fromStdString(*opening.message));
}

}  // namespace quandrel
