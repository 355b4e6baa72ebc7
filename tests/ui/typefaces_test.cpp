// The windows shown in other sans-serif faces than the one their layout is
// drawn for: every caption whole and clear of the controls, every control
// inside its window, the memo's longest line on one line, a seven-character
// frequency whole.

#include <memory>

#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/geometry.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

// Controls (at any depth) that reach outside their window's client area, or
// captioned controls whose caption needs more than their box.
QStringList OutsideOrCut(const QWidget* window) {
    QStringList faults;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow()) continue;
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!window->rect().contains(place)) faults.append(control->objectName() + " outside");
        if (qobject_cast<const QAbstractButton*>(control) != nullptr &&
            control->sizeHint().width() > control->width()) {
            faults.append(control->objectName() + " cut");
        }
    }
    return faults;
}

// Other controls under the caption of a check box.
QStringList UnderCheckBox(const QCheckBox* box) {
    QStringList faults;
    const QRect caption(box->pos(), box->sizeHint());
    for (const QWidget* other :
         box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != box && !other->isWindow() && caption.intersects(other->geometry()))
            faults.append(other->objectName());
    }
    return faults;
}

int LinesOfFirstParagraph(const QPlainTextEdit* memo) {
    return memo->document()->firstBlock().layout()->lineCount();
}

}  // namespace

class TypefacesTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        program.reset();
        UseDesignFaceForTests(QString());
    }

    void captionsFitInAnySansFace_data();
    void captionsFitInAnySansFace();
    void frequencyFieldsShowSevenCharactersWhole_data();
    void frequencyFieldsShowSevenCharactersWhole();

  private:
    std::unique_ptr<ProgramUnderTest> program;
};

// The layout's own face, the plain face of the core DejaVu package, a metric
// twin of a common Windows face, and two wide extremes; an empty name is the
// face the windows choose themselves.
void AddFaceRows(std::initializer_list<const char*> faces) {
    QTest::addColumn<QString>("face");
    for (const char* face : faces) QTest::newRow(*face ? face : "default") << QString(face);
}

// The windows in `face`, or nothing when it is not installed (Qt names a face
// found under several foundries with the foundry added).
std::unique_ptr<ProgramUnderTest> ProgramInFace(const QString& face) {
    UseDesignFaceForTests(face);
    auto program = std::make_unique<ProgramUnderTest>();
    if (!QFontInfo(program->mainWindow->font()).family().startsWith(face)) return nullptr;
    return program;
}

void TypefacesTest::captionsFitInAnySansFace_data() {
    AddFaceRows({"DejaVu Sans Condensed", "DejaVu Sans", "Nimbus Sans", "DejaVu Sans Mono",
                 "DejaVu Serif"});
}

void TypefacesTest::captionsFitInAnySansFace() {
    QFETCH(QString, face);
    program = ProgramInFace(face);
    if (program == nullptr) QSKIP("face not installed");
    TForm1* mainWindow = program->mainWindow;

    QCOMPARE(CutOrCoveredCaptions(mainWindow).join(", "), QString());
    QCOMPARE(OutsideOrCut(mainWindow).join(", "), QString());
    // The room made is what the captions need, no more: at most a third wider
    // than the layout (577 x 236 pixels here).
    QVERIFY2(
        mainWindow->width() <= 577 * 4 / 3 && mainWindow->height() <= 236 * 4 / 3,
        qPrintable(QStringLiteral("%1 x %2").arg(mainWindow->width()).arg(mainWindow->height())));
    QCOMPARE(UnderCheckBox(mainWindow->IdealGNDCheckBox).join(", "), QString());
    QTest::mouseClick(mainWindow->Button1, Qt::LeftButton);
    QCOMPARE(LinesOfFirstParagraph(mainWindow->ResField), 1);
    QCOMPARE(mainWindow->ResField->document()->blockCount(), 2);
    QCOMPARE(mainWindow->ResField->document()->lastBlock().layout()->lineCount(), 1);

    ShowEfficiencyForm();
    QCOMPARE(CutOrCoveredCaptions(KPDCalcForm).join(", "), QString());
    QCOMPARE(CutOrCoveredCaptions(Find<QWidget>(KPDCalcForm, "GroupBox1")).join(", "), QString());
    QCOMPARE(OutsideOrCut(KPDCalcForm).join(", "), QString());
    KPDCalcForm->close();

    mainWindow->LFieldDblClick();
    QCOMPARE(CutOrCoveredCaptions(LabmdaFreqLengthForm).join(", "), QString());
    QCOMPARE(OutsideOrCut(LabmdaFreqLengthForm).join(", "), QString());
    QVERIFY(program->messages.isEmpty());
}

void TypefacesTest::frequencyFieldsShowSevenCharactersWhole_data() {
    AddFaceRows({"", "DejaVu Sans Condensed", "DejaVu Sans", "Nimbus Sans", "DejaVu Sans Mono"});
}

// A frequency of seven characters, in the main window and in the converter.
void TypefacesTest::frequencyFieldsShowSevenCharactersWhole() {
    QFETCH(QString, face);
    program = ProgramInFace(face);
    if (program == nullptr) QSKIP("face not installed");
    for (const char* sample : {"14.0745", "144.800"}) {
        QCOMPARE(HowTextShows(Find<QLineEdit>(program->mainWindow, "FreqField"), sample),
                 QString());
    }
    program->mainWindow->LFieldDblClick();
    for (const char* sample : {"14.0745", "144.800"}) {
        QCOMPARE(HowTextShows(Find<QLineEdit>(LabmdaFreqLengthForm, "Freq1Field"), sample),
                 QString());
    }
    QVERIFY(program->messages.isEmpty());
}

QTEST_MAIN(TypefacesTest)
#include "typefaces_test.moc"
