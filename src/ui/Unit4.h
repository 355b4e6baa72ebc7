#pragma once

#include <QWidget>

#include "commands/commands.h"

class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quandrel {

// The efficiency window: a sector of elevation angles, the share of the
// radiated power that falls into it, and the search of the length that makes
// that share largest. The antenna itself is read from the main window.
class TKPDCalcForm : public QWidget {
    Q_OBJECT

  public:
    TKPDCalcForm();
    ~TKPDCalcForm() override;

    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* Label1;
    QLineEdit* Theta0Field;
    QLabel* Label2;
    QLineEdit* Theta1Field;
    QLabel* Label3;
    QPushButton* KPDCalcButton;
    QGroupBox* GroupBox1;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QPushButton* MaxSectorRadiadionButton;

  public slots:
    void FormClose();
    void KPDCalcButtonClick();
    void MaxSectorRadiadionButtonClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void retranslate();
    void placeControls();
    void connectHandlers();
    void applyOutcome(const CommandOutcome& outcome);
};

// The efficiency window, set while it exists (the Program owns it).
extern TKPDCalcForm* KPDCalcForm;

// Replaces the efficiency window with a new one showing the stored sector,
// shows it in front of the main window and disables the main window.
void ShowEfficiencyForm();

}  // namespace quandrel
