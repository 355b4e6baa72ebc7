// Every text the windows show goes through Qt's translation, so that a
// language added as a translation file reaches all of them: under a
// translator that marks each of the program's texts it is asked for, every
// caption, tool tip, list and menu item, chart title and message of the four
// windows shows the mark.

#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QValueAxis>
#include <QXYSeries>

#include "commands/converter.h"
#include "ui/study/study_curve.h"
#include "ui/study/study_window.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

// Gives each of the program's texts back between marks; Qt's own texts are
// left to Qt's translations.
class MarkingTranslator : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (!QByteArray(context).startsWith("quandrel::")) return {};
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
};

bool Marked(const QString& text) {
    return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

// The texts with letters among those a window shows as its own.
QStringList ShownTexts(const QWidget* window) {
    const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList withLetters;
    for (const QString& text : OwnTexts(window)) {
        if (text.contains(letter)) withLetters << text;
    }
    return withLetters;
}

QStringList Unmarked(const QStringList& texts) {
    QStringList unmarked;
    for (const QString& text : texts) {
        if (!Marked(text)) unmarked << text;
    }
    return unmarked;
}

}  // namespace

class TranslatedTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QCoreApplication::installTranslator(&translator);
        program = std::make_unique<ProgramUnderTest>();
    }
    void cleanup() {
        program.reset();
        QCoreApplication::removeTranslator(&translator);
    }

    void everyWindowShowsItsTextsTranslated();
    void messagesAreTranslated();
    void aStudysChartAndReadoutAreTranslated();

  private:
    MarkingTranslator translator;
    std::unique_ptr<ProgramUnderTest> program;
};

void TranslatedTextsTest::everyWindowShowsItsTextsTranslated() {
    TForm1* mainWindow = program->mainWindow;
    QStringList texts = ShownTexts(mainWindow);
    for (const QAction* action : mainWindow->MainPopupMenu->actions()) texts << action->text();
    mainWindow->Button1Click();
    ShowEfficiencyForm();
    texts << ShownTexts(KPDCalcForm);
    KPDCalcForm->close();
    mainWindow->LFieldDblClick();
    texts << ShownTexts(LabmdaFreqLengthForm);
    LabmdaFreqLengthForm->close();
    ShowStudyForm();
    texts << ShownTexts(StudyForm);
    QVERIFY2(texts.size() > 60, qPrintable(QString::number(texts.size())));
    QCOMPARE(Unmarked(texts).join(QStringLiteral(" | ")), QString());
}

// The commands' messages, the converter's and the study window's own.
void TranslatedTextsTest::messagesAreTranslated() {
    TForm1* mainWindow = program->mainWindow;
    mainWindow->LField->setText(QStringLiteral("0"));
    mainWindow->Button1Click();
    mainWindow->LField->setText(QStringLiteral("25E-2"));
    mainWindow->LFieldDblClick();
    LabmdaFreqLengthForm->LengthField->setText(QStringLiteral("-"));
    LabmdaFreqLengthForm->OKLengthButtonClick();
    LabmdaFreqLengthForm->close();
    ShowStudyForm();
    StudyForm->StudyFromField->setText(QStringLiteral("x"));
    StudyForm->StudyBuildButtonClick();
    QCOMPARE(program->messages,
             (QStringList{QStringLiteral("[Неверное значение длины вибратора.]"),
                          QStringLiteral("[Неправильные значения!]"),
                          QStringLiteral("[Неверное начальное значение диапазона.]")}));
}

// A curve over the angle from 0 (refused over real ground) with its optimum:
// the axes' titles, the series' names and the readout.
void TranslatedTextsTest::aStudysChartAndReadoutAreTranslated() {
    ShowStudyForm();
    StudyForm->StudyParameterBox->setCurrentIndex(2);
    StudyForm->StudyFromField->setText(QStringLiteral("0"));
    StudyForm->StudyToField->setText(QStringLiteral("40"));
    StudyForm->StudyCountField->setText(QStringLiteral("5"));
    StudyForm->StudyBuildButtonClick();
    QVERIFY(QTest::qWaitFor([] { return !StudyForm->Running(); }, 20000));
    QStringList titles;
    const QChart* chart = StudyForm->StudyCurveView->chart();
    for (const QAbstractAxis* axis : chart->axes()) titles << axis->titleText();
    for (const QAbstractSeries* series : chart->series()) titles << series->name();
    QCOMPARE(titles.size(), 5);
    QCOMPARE(Unmarked(titles).join(QStringLiteral(" | ")), QString());
    // The readout joins translated sentences.
    QVERIFY2(StudyForm->StudyReadoutLabel->text().count(QLatin1Char('[')) >= 4,
             qPrintable(StudyForm->StudyReadoutLabel->text()));
}

QTEST_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
