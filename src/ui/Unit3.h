#pragma once

#include <QWidget>

#include "commands/converter.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quandrel {

// The wavelength converter: a length in metres and in wavelengths at a
// frequency, recomputed while the user types and written back into the main
// window's field it was opened from.
class TLabmdaFreqLengthForm : public QWidget {
    Q_OBJECT

  public:
    TLabmdaFreqLengthForm();
    ~TLabmdaFreqLengthForm() override;

    QLineEdit* Freq1Field;
    QLabel* Label1;
    QLineEdit* LambdaField;
    QLineEdit* LengthField;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* OKLengthButton;

  public slots:
    void Freq1FieldChange();
    void LengthFieldChange();
    void OKLengthButtonClick();
    void FormClose();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void retranslate();
    void placeControls();
    void connectHandlers();
    void applyEdit(const ConverterEdit& edit);

    friend void ShowLambdaForm();
    // What the converter wrote into its fields since it opened.
    ConverterShown shown_;
};

// The converter, set while it exists (the Program owns it).
extern TLabmdaFreqLengthForm* LabmdaFreqLengthForm;

// Replaces the converter with a new one filled from ConvFreq and ConvLambda,
// shows it in front of the main window and disables the main window.
void ShowLambdaForm();

}  // namespace quandrel
