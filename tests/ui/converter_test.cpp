#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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

  private:
    QLineEdit* MainField(const char* name) const {
        return Find<QLineEdit>(program->mainWindow, name);
    }
    QLineEdit* ConverterField(const char* name) const {
        return Find<QLineEdit>(LabmdaFreqLengthForm.get(), name);
    }
    void OpenFrom(const char* fieldName) {
        QTest::mouseDClick(MainField(fieldName), Qt::LeftButton);
    }
    void PressOk() {
        QTest::mouseClick(Find<QPushButton>(LabmdaFreqLengthForm.get(), "OKLengthButton"),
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
    TLabmdaFreqLengthForm* converter = LabmdaFreqLengthForm.get();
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

QTEST_MAIN(ConverterTest)
#include "converter_test.moc"
