#include <memory>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "commands/program_state.h"
#include "model/integration_steps.h"
#include "platform/decimal_separator.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

const QString WrongValues = QStringLiteral("Неправильные значения!");

}  // namespace

class ConverterTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { program = std::make_unique<ProgramUnderTest>(); }
    void cleanup() { program.reset(); }

    void layoutAtTheScreensResolution();
    void opensFromLengthAndOkWritesItBack();
    void typedFrequencyKeepsTheWavelengths();
    void heightWrittenBackRaisesIntegrationSteps();
    void closeBoxWritesNothing();
    void incompleteTextIsSilent_data();
    void incompleteTextIsSilent();
    void badTextsBlankTheComputedFieldUntilOk_data();
    void badTextsBlankTheComputedFieldUntilOk();
    void metresBeyondTheDoubleRangeAreRefused();

    void uneditedInputsAreNotRewritten();
    void frequencyFieldShowsSevenCharactersWhole();
    void typingKeyByKeyLosesNothing();
    void okDoubleClickDoesNotFallThrough();
    void staysInFrontWithTheFocusShown();
    void keyboardConfirmsAndEscapeCloses();

  private:
    QLineEdit* MainField(const char* name) const {
        return Find<QLineEdit>(program->mainWindow, name);
    }
    QLineEdit* ConverterField(const char* name) const {
        return Find<QLineEdit>(LabmdaFreqLengthForm, name);
    }
    void OpenFrom(const char* fieldName) {
        QTest::mouseDClick(MainField(fieldName), Qt::LeftButton);
    }
    void PressOk() {
        QTest::mouseClick(Find<QPushButton>(LabmdaFreqLengthForm, "OKLengthButton"),
                          Qt::LeftButton);
    }
    bool ConverterShown() const {
        return LabmdaFreqLengthForm && LabmdaFreqLengthForm->isVisible();
    }
    // The converter's three edits, frequency, metres, wavelengths.
    QStringList ConverterTexts() const {
        return {ConverterField("Freq1Field")->text(), ConverterField("LengthField")->text(),
                ConverterField("LambdaField")->text()};
    }

    std::unique_ptr<ProgramUnderTest> program;
};

// Designed at 120 pixels per inch, shown on the test screen's 96: four fifths.
void ConverterTest::layoutAtTheScreensResolution() {
    OpenFrom("LField");
    TLabmdaFreqLengthForm* converter = LabmdaFreqLengthForm;
    QVERIFY(HasDialogFrameWithCloseBoxOnly(converter));
    QCOMPARE(converter->size(), QSize(290, 86));
    QVERIFY(CentredOver(converter, program->mainWindow));
    QCOMPARE(converter->font().pixelSize(), 11);
    QCOMPARE(ConverterField("LengthField")->geometry(), QRect(78, 24, 96, 19));
    QCOMPARE(Find<QPushButton>(converter, "OKLengthButton")->geometry(), QRect(78, 55, 127, 25));
    QCOMPARE(TabCycleFrom(Find<QPushButton>(converter, "OKLengthButton")),
             (QStringList{"OKLengthButton", "Freq1Field", "LengthField", "LambdaField"}));
    QCOMPARE(converter->focusWidget(), Find<QPushButton>(converter, "OKLengthButton"));
    QCOMPARE(CutOrCoveredCaptions(converter).join(", "), QString());
}

void ConverterTest::opensFromLengthAndOkWritesItBack() {
    OpenFrom("LField");
    QVERIFY(ConverterShown());
    QVERIFY(!program->mainWindow->isEnabled());
    QCOMPARE(LabmdaFreqLengthForm->windowTitle(), QStringLiteral("Пересчет метров в Lambda"));
    QCOMPARE(ConverterTexts(), (QStringList{"14.000", "5.3535714", "0.2500000"}));
    QVERIFY(ConverterField("LambdaField")->isReadOnly());

    // Nothing edited: OK writes nothing back.
    PressOk();
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("14"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("25E-2"));
    QCOMPARE(MainField("DField")->text(), QStringLiteral("3E-1"));
    QVERIFY(!ConverterShown());
    QVERIFY(program->mainWindow->isEnabled());
    QVERIFY(program->messages.isEmpty());
}

void ConverterTest::typedFrequencyKeepsTheWavelengths() {
    OpenFrom("LField");
    TypeInto(ConverterField("Freq1Field"), "7");
    QCOMPARE(ConverterTexts(), (QStringList{"7", "10.7071429", "0.2500000"}));

    PressOk();
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("7.000"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("0.2500000"));
    QVERIFY(program->messages.isEmpty());
}

void ConverterTest::heightWrittenBackRaisesIntegrationSteps() {
    OpenFrom("DField");
    QCOMPARE(ConverterTexts(), (QStringList{"14.000", "6.4242857", "0.3000000"}));
    // 500 m at 14 MHz is 23.35 wavelengths, above the last threshold of 20.
    TypeInto(ConverterField("LengthField"), "500");
    QCOMPARE(ConverterField("LambdaField")->text(), QStringLiteral("23.3488993"));
    QCOMPARE(IntegrationSteps, 180u);

    PressOk();
    QCOMPARE(MainField("DField")->text(), QStringLiteral("23.3488993"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("25E-2"));
    QCOMPARE(IntegrationSteps, 1440u);
    QVERIFY(program->mainWindow->isEnabled());
}

void ConverterTest::closeBoxWritesNothing() {
    OpenFrom("LField");
    TypeInto(ConverterField("Freq1Field"), "7");
    LabmdaFreqLengthForm->close();
    QVERIFY(!ConverterShown());
    QVERIFY(program->mainWindow->isEnabled());
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("14"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("25E-2"));
    QCOMPARE(MainField("DField")->text(), QStringLiteral("3E-1"));
}

void ConverterTest::incompleteTextIsSilent_data() {
    const QString separator(QChar::fromLatin1(SystemDecimalSeparator()));
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("frequency cleared") << "Freq1Field"
                                       << "" << QStringList{"", "5.3535714", "0.2500000"};
    QTest::newRow("frequency lone separator")
        << "Freq1Field" << separator << QStringList{separator, "5.3535714", "0.2500000"};
    QTest::newRow("metres cleared") << "LengthField"
                                    << "" << QStringList{"14.000", "", "0.2500000"};
    QTest::newRow("metres lone separator")
        << "LengthField" << separator << QStringList{"14.000", separator, "0.2500000"};
}

void ConverterTest::incompleteTextIsSilent() {
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    OpenFrom("LField");
    TypeInto(ConverterField(fieldName.toLatin1().constData()), text);
    QCOMPARE(ConverterTexts(), expected);
    QVERIFY(program->messages.isEmpty());
}

void ConverterTest::badTextsBlankTheComputedFieldUntilOk_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("appended");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("zero frequency") << "Freq1Field"
                                    << "0" << false << QStringList{"0", "", "0.2500000"};
    QTest::newRow("negative frequency") << "Freq1Field"
                                        << "-7" << false << QStringList{"-7", "", "0.2500000"};
    QTest::newRow("letter after the metres")
        << "LengthField"
        << "x" << true << QStringList{"14.000", "5.3535714x", ""};
    QTest::newRow("minus sign first in the metres")
        << "LengthField"
        << "-" << false << QStringList{"14.000", "-", ""};
    QTest::newRow("negative metres") << "LengthField"
                                     << "-5" << false << QStringList{"14.000", "-5", ""};
}

// No message interrupts the typing; OK reports the texts and writes nothing.
void ConverterTest::badTextsBlankTheComputedFieldUntilOk() {
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(bool, appended);
    QFETCH(QStringList, expected);
    OpenFrom("LField");
    QLineEdit* field = ConverterField(fieldName.toLatin1().constData());
    if (appended) {
        field->end(false);
        QTest::keyClicks(field, typed);
    } else {
        TypeInto(field, typed);
    }
    QVERIFY(program->messages.isEmpty());
    QCOMPARE(ConverterTexts(), expected);

    PressOk();
    QCOMPARE(program->messages, QStringList{WrongValues});
    QVERIFY(ConverterShown());
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("14"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("25E-2"));
}

void ConverterTest::metresBeyondTheDoubleRangeAreRefused() {
    MainField("LField")->setText("1E300");
    MainField("FreqField")->setText("1E-10");
    OpenFrom("LField");
    QCOMPARE(program->messages, QStringList{WrongValues});
    QVERIFY(ConverterShown());
    QCOMPARE(ConverterField("LengthField")->text(), QString());

    // The same from a frequency pasted in at once: the metres go blank.
    LabmdaFreqLengthForm->close();
    MainField("FreqField")->setText("14");
    OpenFrom("LField");
    program->messages.clear();
    ConverterField("Freq1Field")->setText("1E-10");
    QVERIFY(program->messages.isEmpty());
    QCOMPARE(ConverterField("LengthField")->text(), QString());
    PressOk();
    QCOMPARE(program->messages, QStringList{WrongValues});
}

// OK at once changes nothing the user did not edit: not the frequency the
// converter shows rounded, not the length, not the result they give.
void ConverterTest::uneditedInputsAreNotRewritten() {
    MainField("FreqField")->setText("14.0745");
    MainField("LField")->setText("0.25");
    QPushButton* calculate = Find<QPushButton>(program->mainWindow, "Button1");
    QTest::mouseClick(calculate, Qt::LeftButton);
    const QString before = Find<QPlainTextEdit>(program->mainWindow, "ResField")->toPlainText();
    OpenFrom("LField");
    QCOMPARE(ConverterTexts(), (QStringList{"14.075", "5.3252336", "0.2500000"}));
    PressOk();
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("14.0745"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("0.25"));
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCOMPARE(Find<QPlainTextEdit>(program->mainWindow, "ResField")->toPlainText(), before);

    // Metres typed are converted at the full frequency; the frequency stays.
    OpenFrom("LField");
    TypeInto(ConverterField("LengthField"), "10");
    QCOMPARE(ConverterField("LambdaField")->text(), QStringLiteral("0.4694630"));
    PressOk();
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("14.0745"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("0.4694630"));
    QVERIFY(program->messages.isEmpty());
}

// Typed into the frequency field, a text of seven characters is shown from
// its first character: the field does not scroll.
void ConverterTest::frequencyFieldShowsSevenCharactersWhole() {
    OpenFrom("LField");
    QLineEdit* frequency = ConverterField("Freq1Field");
    QCOMPARE(HowTextShows(frequency, "14.0745"), QString());
    QCOMPARE(frequency->cursorPosition(), 7);
}

// From 14 MHz and a quarter wave, "0.5" typed key by key: no message, no key
// lost, the metres of 0.5 MHz at the end.
void ConverterTest::typingKeyByKeyLosesNothing() {
    OpenFrom("LField");
    QLineEdit* frequency = ConverterField("Freq1Field");
    frequency->selectAll();
    for (const QChar key : QStringLiteral("0.5")) QTest::keyClick(frequency, key.toLatin1());
    QVERIFY(program->messages.isEmpty());
    QCOMPARE(ConverterTexts(), (QStringList{"0.5", "149.9000000", "0.2500000"}));
    PressOk();
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("0.500"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("0.2500000"));
}

// A double-click on OK held over "Вычислить": the first click writes back and
// closes the converter, the second presses nothing beneath.
void ConverterTest::okDoubleClickDoesNotFallThrough() {
    OpenFrom("LField");
    TypeInto(ConverterField("Freq1Field"), "7");
    QPushButton* ok = Find<QPushButton>(LabmdaFreqLengthForm, "OKLengthButton");
    PutOver(LabmdaFreqLengthForm, ok, Find<QPushButton>(program->mainWindow, "Button1"));
    DoubleClickOnScreen(ok->mapToGlobal(QPoint(ok->width() / 2, ok->height() / 2)));
    QVERIFY(!ConverterShown());
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("7.000"));
    QVERIFY(Find<QPlainTextEdit>(program->mainWindow, "ResField")->toPlainText().isEmpty());
    QVERIFY(!CalcDone);
}

void ConverterTest::staysInFrontWithTheFocusShown() {
    OpenFrom("DField");
    QVERIFY(TransientForMainWindow(LabmdaFreqLengthForm));
    QPushButton* ok = Find<QPushButton>(LabmdaFreqLengthForm, "OKLengthButton");
    QCOMPARE(LabmdaFreqLengthForm->focusWidget(), ok);
    // The style draws the focus frame only after the keyboard moved the focus.
    QVERIFY(LabmdaFreqLengthForm->testAttribute(Qt::WA_KeyboardFocusChange));
    program->mainWindow->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(LabmdaFreqLengthForm));
}

void ConverterTest::keyboardConfirmsAndEscapeCloses() {
    OpenFrom("LField");
    TypeInto(ConverterField("Freq1Field"), "7");
    QTest::keyClick(ConverterField("Freq1Field"), Qt::Key_Escape);
    QVERIFY(!ConverterShown());
    QVERIFY(program->mainWindow->isEnabled());
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("14"));

    OpenFrom("LField");
    TypeInto(ConverterField("LengthField"), "10");
    QTest::keyClick(ConverterField("LengthField"), Qt::Key_Enter);
    QVERIFY(!ConverterShown());
    QCOMPARE(MainField("LField")->text(), QStringLiteral("0.4669780"));

    // Return on the focused OK button presses it.
    OpenFrom("LField");
    TypeInto(ConverterField("Freq1Field"), "21");
    QTest::keyClick(Find<QPushButton>(LabmdaFreqLengthForm, "OKLengthButton"), Qt::Key_Return);
    QVERIFY(!ConverterShown());
    QCOMPARE(MainField("FreqField")->text(), QStringLiteral("21.000"));
    QVERIFY(program->messages.isEmpty());
}

QTEST_MAIN(ConverterTest)
#include "converter_test.moc"
