#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "commands/commands.h"
#include "commands/language.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QPushButton;

namespace quandrel {

class GroundMenu;
class PlotImage;

// The main window: every input of the calculator, the polar plot of the
// elevation pattern and the memo with the result lines. Its handlers read the
// texts, call one command and show the outcome.
class TForm1 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QLineEdit* LField;
    QLabel* Label1;
    QLineEdit* DField;
    QLabel* Label2;
    QLineEdit* ThetaField;
    QLabel* Label5;
    QPushButton* Button1;
    QPushButton* Button2;
    QLineEdit* Step0Field;
    QLabel* Label7;
    QLineEdit* AccuracyField;
    QLabel* Label8;
    PlotImage* GainPlotImage;
    QPlainTextEdit* ResField;
    QLineEdit* FreqField;
    QLineEdit* EPSField;
    QLineEdit* SigmaField;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label6;
    QCheckBox* IdealGNDCheckBox;
    QMenu* MainPopupMenu;
    QAction* EfficiencyWindowCallMenuItem;
    QAction* StudyWindowCallMenuItem;  // the plot's and the memo's menus: the study window
    QMenu* LanguageMenu;               // last in both menus: RussianMenuItem, EnglishMenuItem

    // The current texts of the inputs and the state of the ideal-ground box.
    MainWindowTexts ReadTexts() const;
    // Shows a command's result: the new length in LField (the searches), the
    // plot of its pattern and its lines in ResField.
    void ApplyResult(const CommandResult& result);

  public slots:
    void Button1Click();
    void Button2Click();
    void FormCreate();
    void IdealGNDCheckBoxClick();
    void LFieldDblClick();
    void DFieldDblClick();
    void ResFieldDblClick();
    void DFieldChange();
    void StudyWindowCallMenuItemClick();
    void LanguageMenuItemClick(Language language);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void createLanguageMenu();
    void retranslate();
    void placeControls();
    void orderTabs();
    void connectHandlers();
    void setUpWindow();
    void centreOnDesktop();
    void showMemoMenu(const QPoint& at);
    void showGroundFieldMenu(QLineEdit* field, const QPoint& at);
    // The items the plot's and the memo's menus share after their own, in
    // one order.
    void appendSharedItems(QMenu* menu);
    // The EPS and Sigma fields' tool tips name the ground their texts give.
    void showGroundInToolTips();
    void applyMainWindowOutcome(const CommandOutcome& outcome);
    void openConverterUnless(const std::optional<MessageId>& message);

    GroundMenu* groundMenu_;
};

// The one main window, set while it exists.
extern TForm1* Form1;

}  // namespace quandrel
