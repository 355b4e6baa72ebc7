// The windows under a Russian locale (run with LC_ALL=ru_RU.UTF-8): numbers
// read and written with the comma.

#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "commands/program_state.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

// Drives the main window, the efficiency window, the converter and the ground menu by simulated
// clicks and typing, and checks the decimal commas they show and read. A new program is built
// before each test function and data row and dropped after it, so a test starts from the window's
// initial fields. Complaints are collected in program->messages, so an empty list after a click
// means the numbers were taken without a message.
class RussianLocaleTest : public QObject {
    Q_OBJECT

  private slots:
    // A failure here makes Qt Test skip the test functions, so a run without the Russian locale
    // stops at once instead of failing on every number.
    void initTestCase() { QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(",")); }
    void init() { program = std::make_unique<ProgramUnderTest>(); }
    void cleanup() { program.reset(); }

    void mainWindowReadsTheComma_data();
    void mainWindowReadsTheComma();
    void efficiencyWindowShowsTheSectorWithTheComma();
    void converterWritesTheComma();
    void groundMenuWritesTheComma();

  private:
    QLineEdit* MainField(const char* name) const {
        return Find<QLineEdit>(program->mainWindow, name);
    }
    QPlainTextEdit* Memo() const { return Find<QPlainTextEdit>(program->mainWindow, "ResField"); }

    std::unique_ptr<ProgramUnderTest> program;
};

void RussianLocaleTest::mainWindowReadsTheComma_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("message");
    QTest::newRow("comma") << "0,25" << QString();
    // A non-empty message marks a row whose input must be refused: "0.25" has to give exactly this
    // one message.
    QTest::newRow("full stop is not a separator here")
        << "0.25" << QStringLiteral("Неверное значение длины вибратора.");
}

void RussianLocaleTest::mainWindowReadsTheComma() {
    QFETCH(QString, length);
    QFETCH(QString, message);
    MainField("LField")->setText(length);
    QTest::mouseClick(Find<QPushButton>(program->mainWindow, "Button1"), Qt::LeftButton);
    if (!message.isEmpty()) {
        QCOMPARE(program->messages, QStringList{message});
        // A refused length has no result line to compare.
        return;
    }
    QVERIFY(program->messages.isEmpty());
    QCOMPARE(MemoLines(Memo()).value(0),
             QStringLiteral("Ga = 0,6239991 dBi;   Zre = 18,7984556 Ohm;"));
}

void RussianLocaleTest::efficiencyWindowShowsTheSectorWithTheComma() {
    QTest::mouseClick(Find<QPushButton>(program->mainWindow, "Button1"), Qt::LeftButton);
    // Set after the calculation and before the double click, so that the window opens on 12.5 and
    // 40.
    SectorTheta0 = 12.5;
    SectorTheta1 = 40;
    QTest::mouseDClick(Memo()->viewport(), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>(KPDCalcForm, "Theta0Field")->text(), QStringLiteral("12,5"));
    TypeInto(Find<QLineEdit>(KPDCalcForm, "Theta1Field"), "30,5");
    QTest::mouseClick(Find<QPushButton>(KPDCalcForm, "KPDCalcButton"), Qt::LeftButton);
    QVERIFY(program->messages.isEmpty());
    // Theta0Field was not edited, so 12.5 must survive being shown as "12,5", while the typed
    // "30,5" replaces 40.
    QCOMPARE(SectorTheta0, 12.5);
    QCOMPARE(SectorTheta1, 30.5);
    QVERIFY(MemoLines(Memo()).value(2).startsWith("Efficiency ( "));
}

void RussianLocaleTest::converterWritesTheComma() {
    QTest::mouseDClick(MainField("LField"), Qt::LeftButton);
    auto field = [](const char* name) { return Find<QLineEdit>(LabmdaFreqLengthForm, name); };
    QCOMPARE(field("Freq1Field")->text(), QStringLiteral("14,000"));
    QCOMPARE(field("LengthField")->text(), QStringLiteral("5,3535714"));
    TypeInto(field("Freq1Field"), "7,5");
    // The length in wavelengths stays 0.25 while the frequency changes, so frequency times length
    // is constant: 14 * 5.3535714 and 7.5 * 9.9933333 both give 74.95.
    QCOMPARE(field("LengthField")->text(), QStringLiteral("9,9933333"));
    QTest::mouseClick(Find<QPushButton>(LabmdaFreqLengthForm, "OKLengthButton"), Qt::LeftButton);
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("7,500"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("0,2500000"));
    QVERIFY(program->messages.isEmpty());
}

void RussianLocaleTest::groundMenuWritesTheComma() {
    QMenu* grounds = Find<QMenu>(program->mainWindow, "GroundMenu");
    QAction* veryGood =
        grounds->findChild<QAction*>(QStringLiteral("GroundPresetMenuItem_very-good-ground"));
    QVERIFY(veryGood != nullptr);
    QVERIFY(veryGood->text().contains(QStringLiteral("Sigma 0,0303")));
    veryGood->trigger();
    QCOMPARE(MainField("EPSField")->text(), QStringLiteral("20"));
    QCOMPARE(MainField("SigmaField")->text(), QStringLiteral("0,0303"));
    QVERIFY(MainField("SigmaField")->toolTip().contains(QStringLiteral("Очень хорошая земля")));
    // Calculating reads back the text the menu item wrote, so "0,0303" must also be valid as
    // input.
    QTest::mouseClick(Find<QPushButton>(program->mainWindow, "Button1"), Qt::LeftButton);
    QVERIFY(program->messages.isEmpty());
}

QTEST_MAIN(RussianLocaleTest)
#include "russian_locale_test.moc"
