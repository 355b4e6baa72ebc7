/*
 * Drives the efficiency window mostly as a user does, with clicks and typed text, and checks what
 * it leaves behind: the memo, the main window's fields, the stored sector and the messages. A test
 * starts from a fresh program, runs a calculation, opens the window by a double-click on the memo,
 * may type a sector, then confirms or closes. The sector lives in SectorTheta0 and SectorTheta1,
 * so it can be checked after the window has gone. Messages are read from program->messages, except
 * where a test asks for the real message box.
 */
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "commands/program_state.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

// These texts are compared whole with what the program reports, so a change of wording there has
// to be repeated here.
const QString BadStartAngle =
    QStringLiteral("Неверное значение начального угла (должен быть >=0 и <90)");
const QString BadEndAngle = QStringLiteral(
    "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)");
const QString BadMainPanelAngle = QStringLiteral(
    "Неверное значение угла на главной панели (для реальной земли он должен быть >0, для "
    "идеальной >=0, и всегда <90 град).");
const QString NoMaximumInSector =
    QStringLiteral("Максимум не найден. Попробуйте его искать в другом секторе углов.");
const QString PassLimitInSector = QStringLiteral(
    "Максимум не найден. Попробуйте увеличить начальный шаг или искать его в другом секторе "
    "углов.");

}  // namespace

// Qt Test runs the private slots as tests and takes the rows of a test from the slot of the same
// name ending in _data. The helpers therefore stand in a plain private section, where they are not
// run as tests.
class EfficiencyWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each row as well as before each test without rows. Tests that
    // expect the sector 0 to 20 without setting it rely on that fresh start.
    void init() { program = std::make_unique<ProgramUnderTest>(); }
    // Runs after a failed test too. Ending the program here also keeps two from existing at once:
    // the assignment in init builds the new one before it would delete the old.
    void cleanup() { program.reset(); }

    void layoutAtTheScreensResolution();
    void openingShowsTheStoredSector_data();
    void openingShowsTheStoredSector();
    void sectorEfficiencyReplacesTheMemo_data();
    void sectorEfficiencyReplacesTheMemo();
    void badSectorKeepsTheWindowOpen_data();
    void badSectorKeepsTheWindowOpen();
    void badMainWindowFieldClosesAndKeepsTheSector();
    void windowClosesOnlyAfterTheMessageBoxIsDismissed();
    void mainPanelAngleClosesTheWindow();
    void sectorSearchWritesTheOptimumLength();
    void sectorSearchMessages_data();
    void sectorSearchMessages();
    void sectorSearchShowsTheHourglass();

    void clickDoesNotFallThroughTheClosingWindow();
    void staysInFrontOfTheMainWindow();
    void keyboardConfirmsAndEscapeCloses();

  private:
    TForm1* MainWindow() const { return program->mainWindow; }
    QLineEdit* MainField(const char* name) const { return Find<QLineEdit>(MainWindow(), name); }
    QPlainTextEdit* Memo() const { return Find<QPlainTextEdit>(MainWindow(), "ResField"); }
    QLineEdit* SectorField(const char* name) const { return Find<QLineEdit>(KPDCalcForm, name); }
    QPushButton* EfficiencyButton(const char* name) const {
        return Find<QPushButton>(KPDCalcForm, name);
    }
    // The pointer is tested first because there may be no window at all; a missing window and a
    // hidden one both count as closed.
    bool EfficiencyWindowShown() const { return KPDCalcForm && KPDCalcForm->isVisible(); }

    void Calculate() {
        QTest::mouseClick(Find<QPushButton>(MainWindow(), "Button1"), Qt::LeftButton);
    }
    // A QPlainTextEdit is a scroll area and takes its mouse events on the viewport, so the
    // double-click is sent there and not to the edit itself.
    void OpenByMemo() { QTest::mouseDClick(Memo()->viewport(), Qt::LeftButton); }
    void CalculateAndOpen() {
        Calculate();
        OpenByMemo();
    }
    void TypeSector(const QString& from, const QString& to) {
        TypeInto(SectorField("Theta0Field"), from);
        TypeInto(SectorField("Theta1Field"), to);
    }
    void Press(const char* buttonName) {
        QTest::mouseClick(EfficiencyButton(buttonName), Qt::LeftButton);
    }
    // A failing QVERIFY returns from this helper alone: the failure is recorded, but the calling
    // test carries on with its next line.
    void ExpectClosedWithMainWindowEnabled() const {
        QVERIFY(!EfficiencyWindowShown());
        QVERIFY(MainWindow()->isEnabled());
    }

    std::unique_ptr<ProgramUnderTest> program;
};

// The test screen has the window's design resolution of 96 pixels per inch.
void EfficiencyWindowTest::layoutAtTheScreensResolution() {
    CalculateAndOpen();
    QVERIFY(HasDialogFrameWithCloseBoxOnly(KPDCalcForm));
    QCOMPARE(KPDCalcForm->size(), QSize(289, 221));
    QVERIFY(CentredOver(KPDCalcForm, MainWindow()));
    QCOMPARE(KPDCalcForm->font().pixelSize(), 11);
    QCOMPARE(EfficiencyButton("KPDCalcButton")->geometry(), QRect(8, 96, 273, 25));
    // Inside the group box, at its own coordinates.
    QPushButton* search = EfficiencyButton("MaxSectorRadiadionButton");
    QCOMPARE(search->parentWidget(), Find<QWidget>(KPDCalcForm, "GroupBox1"));
    QCOMPARE(search->geometry(), QRect(8, 56, 257, 25));
    // The whole cycle is compared from the first field on, so an extra stop or a changed order
    // fails as well as a missing one.
    QCOMPARE(
        TabCycleFrom(SectorField("Theta0Field")),
        (QStringList{"Theta0Field", "Theta1Field", "KPDCalcButton", "MaxSectorRadiadionButton"}));
    // Asks the window for its own focus widget, which does not depend on the window being the
    // active one on the screen.
    QCOMPARE(KPDCalcForm->focusWidget(), SectorField("Theta0Field"));
    // Joined into one string so that a failure prints the captions concerned.
    QCOMPARE(CutOrCoveredCaptions(KPDCalcForm).join(", "), QString());
}

void EfficiencyWindowTest::openingShowsTheStoredSector_data() {
    QTest::addColumn<double>("theta0");
    QTest::addColumn<double>("theta1");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The fields show the shortest form of the number: 20.0 appears as 20 without a decimal point,
    // while 12.5 keeps its fraction.
    QTest::newRow("start values") << 0.0 << 20.0 << "0"
                                  << "20";
    QTest::newRow("fractional sector") << 12.5 << 40.0 << "12.5"
                                       << "40";
}

void EfficiencyWindowTest::openingShowsTheStoredSector() {
    QFETCH(double, theta0);
    QFETCH(double, theta1);
    QFETCH(QString, from);
    QFETCH(QString, to);
    Calculate();
    // Set before the window opens, since the test expects opening to carry these values into the
    // fields.
    SectorTheta0 = theta0;
    SectorTheta1 = theta1;
    OpenByMemo();
    QVERIFY(EfficiencyWindowShown());
    QCOMPARE(KPDCalcForm->windowTitle(), QStringLiteral("Расчет эффективности."));
    QCOMPARE(SectorField("Theta0Field")->text(), from);
    QCOMPARE(SectorField("Theta1Field")->text(), to);
    QVERIFY(!MainWindow()->isEnabled());

    // The close box stores nothing typed into the window.
    TypeSector("1", "2");
    KPDCalcForm->close();
    ExpectClosedWithMainWindowEnabled();
    QCOMPARE(SectorTheta0, theta0);
    QCOMPARE(SectorTheta1, theta1);
}

void EfficiencyWindowTest::sectorEfficiencyReplacesTheMemo_data() {
    QTest::addColumn<bool>("idealGround");
    QTest::addColumn<QString>("efficiencyLine");
    // Both rows use the start sector, so the difference between 14 and 84 percent comes from the
    // ground alone.
    QTest::newRow("real ground") << false << "Efficiency ( 0 - 20 ) = 14 %";
    QTest::newRow("ideal ground") << true << "Efficiency ( 0 - 20 ) = 84 %";
}

void EfficiencyWindowTest::sectorEfficiencyReplacesTheMemo() {
    QFETCH(bool, idealGround);
    QFETCH(QString, efficiencyLine);
    // The tick has to come before the angle: choosing ideal ground puts 0 into ThetaField, as the
    // ground menu's test expects, and would overwrite an angle typed earlier.
    if (idealGround) {
        Find<QCheckBox>(MainWindow(), "IdealGNDCheckBox")->click();
        TypeInto(MainField("ThetaField"), "13");
    }
    CalculateAndOpen();
    Press("KPDCalcButton");

    QVERIFY(program->messages.isEmpty());
    const QStringList lines = MemoLines(Memo());
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith("Ga = "));
    QVERIFY(lines[1].startsWith("Outer arc level: "));
    QVERIFY(lines[1].endsWith(" dBi;"));
    // Compared whole, which pins the percentage; the two lines above are checked by their
    // beginnings and, for the level, its ending.
    QCOMPARE(lines[2], efficiencyLine);
    ExpectClosedWithMainWindowEnabled();
}

void EfficiencyWindowTest::badSectorKeepsTheWindowOpen_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    struct Row {
        const char* name;
        const char* from;
        const char* to;
        QString message;
    };
    // In the first row both ends are wrong, as 90 is not below 90 and the end is not above the
    // start; expecting the start's message pins that the start is checked first. The empty start
    // must be refused and not read as 0, which would be valid with 20. The last two rows break one
    // rule of the end each: 10 is not greater than 10, and 90.5 is above 90.
    const Row rows[] = {
        {"start 90", "90", "90", BadStartAngle},
        {"empty start", "", "20", BadStartAngle},
        {"end equal to start", "10", "10", BadEndAngle},
        {"end 90.5", "0", "90.5", BadEndAngle},
    };
    // Both buttons must check the sector alike, so the 4 cases run once for each of them, 8 rows
    // in all, named like "KPDCalcButton, start 90".
    for (const char* button : {"KPDCalcButton", "MaxSectorRadiadionButton"}) {
        for (const Row& row : rows) {
            QTest::addRow("%s, %s", button, row.name)
                << button << row.from << row.to << row.message;
        }
    }
}

void EfficiencyWindowTest::badSectorKeepsTheWindowOpen() {
    QFETCH(QString, buttonName);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    CalculateAndOpen();
    const QString memoBefore = Memo()->toPlainText();
    TypeSector(from, to);
    // The temporary byte array lives until the end of the full statement, so the pointer stays
    // valid for the whole of Press.
    Press(buttonName.toLatin1().constData());

    QCOMPARE(program->messages, QStringList{message});
    QVERIFY(EfficiencyWindowShown());
    QVERIFY(!MainWindow()->isEnabled());
    QCOMPARE(SectorField("Theta0Field")->text(), from);
    QCOMPARE(SectorField("Theta1Field")->text(), to);
    // A refused sector is not stored. QCOMPARE allows doubles a relative tolerance, which shrinks
    // to nothing against 0.0, so here the value must be exactly zero.
    QCOMPARE(SectorTheta0, 0.0);
    QCOMPARE(SectorTheta1, 20.0);
    QCOMPARE(Memo()->toPlainText(), memoBefore);
    // Qt sets this attribute when a widget is given a cursor of its own and clears it on
    // unsetCursor, so it tells whether the hourglass is still on the button.
    QVERIFY(!EfficiencyButton(buttonName.toLatin1().constData())->testAttribute(Qt::WA_SetCursor));
}

// The sector is good and the fault lies in the main window's length. The window then closes,
// unlike after a bad sector, and the sector typed is kept.
void EfficiencyWindowTest::badMainWindowFieldClosesAndKeepsTheSector() {
    Calculate();
    const QString memoBefore = Memo()->toPlainText();
    // Cleared after the calculation, which still needs a length and whose result must survive in
    // the memo.
    MainField("LField")->clear();
    OpenByMemo();
    TypeSector("10", "30");
    Press("KPDCalcButton");

    QCOMPARE(program->messages, QStringList{"Неверное значение длины вибратора."});
    ExpectClosedWithMainWindowEnabled();
    QCOMPARE(Memo()->toPlainText(), memoBefore);

    // The double-click gets through because the main window is enabled again; a disabled widget
    // takes no mouse events. The reopened fields show that 10 and 30 were stored although the
    // calculation was refused.
    OpenByMemo();
    QCOMPARE(SectorField("Theta0Field")->text(), QStringLiteral("10"));
    QCOMPARE(SectorField("Theta1Field")->text(), QStringLiteral("30"));
}

// With the real message box: the window is still up behind the box and
// closes once the box has been answered.
void EfficiencyWindowTest::windowClosesOnlyAfterTheMessageBoxIsDismissed() {
    // An empty handler lets the message through to a real QMessageBox in place of the list in
    // program->messages.
    SetMessageHandlerForTests({});
    Calculate();
    MainField("LField")->clear();
    OpenByMemo();
    QString text;
    bool windowShownBehindTheBox = false;
    // Has to stand before the press, which does not return until the box is answered. The lambda
    // runs while the box is up, the one moment at which the window behind it can be observed.
    const MessageBoxAnswer answer([&](const QMessageBox& box) {
        text = box.text();
        windowShownBehindTheBox = EfficiencyWindowShown();
    });
    Press("KPDCalcButton");
    // Checked first, because without an answer the text and the flag below would merely hold their
    // starting values.
    QVERIFY(answer.answered);
    QCOMPARE(text, QStringLiteral("Неверное значение длины вибратора."));
    QVERIFY(windowShownBehindTheBox);
    ExpectClosedWithMainWindowEnabled();
}

void EfficiencyWindowTest::mainPanelAngleClosesTheWindow() {
    Calculate();
    // Set after the calculation, which needs a valid angle. Zero is refused here because the
    // ground is real; by the message's own rule ideal ground would allow it.
    MainField("ThetaField")->setText("0");
    OpenByMemo();
    Press("KPDCalcButton");
    QCOMPARE(program->messages, QStringList{BadMainPanelAngle});
    ExpectClosedWithMainWindowEnabled();
}

void EfficiencyWindowTest::sectorSearchWritesTheOptimumLength() {
    CalculateAndOpen();
    Press("MaxSectorRadiadionButton");

    QVERIFY(program->messages.isEmpty());
    // Read back from the field so that the memo's first line can be checked against the very same
    // digits.
    const QString length = MainField("LField")->text();
    QVERIFY(QRegularExpression(R"(^\d+\.\d{7}$)").match(length).hasMatch());
    // The length starts as 25E-2, which in seven decimals is 0.2500000; a search that merely wrote
    // its starting point back would fail here.
    QVERIFY(length != QStringLiteral("0.2500000"));
    const QStringList lines = MemoLines(Memo());
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith("Lopt = " + length + " lambda;   Ga = "));
    QVERIFY(lines[1].startsWith("Outer arc level: "));
    // No semicolon follows the unit here, whereas the line written by KPDCalcButton ends in "
    // dBi;".
    QVERIFY(lines[1].endsWith(" dBi"));
    QVERIFY(lines[2].startsWith("Efficiency ( 0 - 20 ) = "));
    ExpectClosedWithMainWindowEnabled();
    QVERIFY(!EfficiencyButton("MaxSectorRadiadionButton")->testAttribute(Qt::WA_SetCursor));
    QVERIFY(CalcDone);
}

void EfficiencyWindowTest::sectorSearchMessages_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
    // A refused accuracy and the pass limit close the window, while a search that leaves the valid
    // lengths keeps it open for another sector. In the second row the first move gives 0.05 - 0.1
    // = -0.05. In the third, 1000 passes of 1E-5 add just 0.01, so the length gets from 0.25 to
    // about 0.26 and is still climbing when the limit is reached.
    QTest::newRow("accuracy 0") << "25E-2"
                                << "1E-1"
                                << "0"
                                << "Неверное значение точности." << true;
    // The first move from 0.05 wavelengths by -0.1 ends below 0.
    QTest::newRow("point below 0") << "5E-2"
                                   << "-1E-1"
                                   << "1E-5" << NoMaximumInSector << false;
    // Steps of 1E-5 wavelengths climb the rising efficiency for more than 1000 passes.
    QTest::newRow("1001st pass") << "25E-2"
                                 << "1E-5"
                                 << "1E-6" << PassLimitInSector << true;
}

void EfficiencyWindowTest::sectorSearchMessages() {
    QFETCH(QString, length);
    QFETCH(QString, step);
    QFETCH(QString, accuracy);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    Calculate();
    // Taken before the fields change, so the memo holds a good result that the failed search must
    // leave alone.
    const QString memoBefore = Memo()->toPlainText();
    MainField("LField")->setText(length);
    MainField("Step0Field")->setText(step);
    MainField("AccuracyField")->setText(accuracy);
    OpenByMemo();
    TypeSector("5", "25");

    // The message comes up once the search has ended, with the default cursor
    // back, as for the main window's search.
    QPushButton* button = EfficiencyButton("MaxSectorRadiadionButton");
    // Starts as true so that a handler that did not run cannot pass for a cursor already restored.
    bool hourglassDuringMessage = true;
    // This handler takes the place of the one that fills program->messages, so it has to append
    // the text itself for the comparison below.
    SetMessageHandlerForTests([&](const QString& text) {
        program->messages.append(text);
        hourglassDuringMessage = button->testAttribute(Qt::WA_SetCursor);
    });
    Press("MaxSectorRadiadionButton");

    QCOMPARE(program->messages, QStringList{message});
    QVERIFY(!hourglassDuringMessage);
    QVERIFY(!button->testAttribute(Qt::WA_SetCursor));
    // The two windows change together: while the efficiency window stays open the main window
    // stays disabled, and closing it enables the main window.
    QCOMPARE(EfficiencyWindowShown(), !closes);
    QCOMPARE(MainWindow()->isEnabled(), closes);
    QCOMPARE(MainField("LField")->text(), length);
    QCOMPARE(Memo()->toPlainText(), memoBefore);
    // Unlike a refused sector, a valid one is stored even when the search itself fails.
    QCOMPARE(SectorTheta0, 5.0);
    QCOMPARE(SectorTheta1, 25.0);
}

void EfficiencyWindowTest::sectorSearchShowsTheHourglass() {
    CalculateAndOpen();
    QPushButton* button = EfficiencyButton("MaxSectorRadiadionButton");
    // The click runs inside CursorShapesDuring, which returns the shapes the button showed
    // meanwhile: the hourglass once, then the arrow, and nothing further.
    const QList<Qt::CursorShape> shapes =
        CursorShapesDuring(button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    QCOMPARE(shapes, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
    QVERIFY(program->messages.isEmpty());
}

// A double-click on "OK (начать поиск)" held over "Максимум усиления": the first
// click runs the sector search and closes the window, the second reaches no
// button beneath.
void EfficiencyWindowTest::clickDoesNotFallThroughTheClosingWindow() {
    CalculateAndOpen();
    QPushButton* search = EfficiencyButton("MaxSectorRadiadionButton");
    QWidget* beneath = Find<QPushButton>(MainWindow(), "Button2");
    PutOver(KPDCalcForm, search, beneath);
    // The point is worked out once, while the window is still open, so both clicks go to the same
    // place on the screen.
    DoubleClickOnScreen(search->mapToGlobal(QPoint(search->width() / 2, search->height() / 2)));

    ExpectClosedWithMainWindowEnabled();
    const QStringList lines = MemoLines(Memo());
    // The line count tells whose result is shown: the sector search writes three lines, while
    // Button2 leaves two, as the last check of this test shows.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[2].startsWith("Efficiency ( 0 - 20 ) = "));
    QVERIFY(program->messages.isEmpty());

    // A click of its own on the main window afterwards is taken.
    QTest::mouseClick(Find<QPushButton>(MainWindow(), "Button2"), Qt::LeftButton);
    QCOMPARE(MemoLines(Memo()).size(), 2);
}

// Transient for the main window itself (not for a hidden leader), so window
// managers keep it in front; an activation of the disabled main window is
// handed on to it.
void EfficiencyWindowTest::staysInFrontOfTheMainWindow() {
    CalculateAndOpen();
    QVERIFY(TransientForMainWindow(KPDCalcForm));
    // There is no parent widget, so the relation checked above cannot come from ordinary Qt
    // parentage.
    QCOMPARE(KPDCalcForm->parentWidget(), nullptr);
    MainWindow()->activateWindow();
    // Activation passes through the window system and the event loop, so the check is retried
    // until it holds or times out. The cast gives both sides the same type, which QCOMPARE
    // requires.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(KPDCalcForm));
}

void EfficiencyWindowTest::keyboardConfirmsAndEscapeCloses() {
    CalculateAndOpen();
    TypeSector("10", "30");
    // Return in a field acts as a press of KPDCalcButton.
    QTest::keyClick(SectorField("Theta1Field"), Qt::Key_Return);
    // value(2) yields an empty string when the memo has fewer lines, so a missing line fails the
    // comparison and does not stop the program.
    QCOMPARE(MemoLines(Memo()).value(2), QStringLiteral("Efficiency ( 10 - 30 ) = 16 %"));
    ExpectClosedWithMainWindowEnabled();

    // Escape is the close box: the sector typed is not stored.
    OpenByMemo();
    TypeSector("1", "2");
    QTest::keyClick(SectorField("Theta0Field"), Qt::Key_Escape);
    ExpectClosedWithMainWindowEnabled();
    // These are the values confirmed by Return above, not the 1 and 2 typed before Escape.
    QCOMPARE(SectorTheta0, 10.0);
    QCOMPARE(SectorTheta1, 30.0);
}

QTEST_MAIN(EfficiencyWindowTest)
#include "efficiency_window_test.moc"
